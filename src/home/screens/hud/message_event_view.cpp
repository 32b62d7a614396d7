/*
 * Turns a message event into one line of text and plays it as a pop-up. OnGetMessage takes either
 * an enum with its details or a ready string, and ignores an event that starts with anything else.
 * Wording translates the enum, and Show plays the text through a single sequence, restarted for
 * each message.
 */
#include "home/screens/hud/message_event_view.h"

#include "app/events/game_message_type.h"
#include "engine/localization/localization.h"
#include "engine/ui/text.h"
#include "framework/core/util/value_text.h"

namespace fendrake {
namespace {

// Tries the types from left to right, dropping the first at each step, and reads the argument as a
// string once none is left. A double is thus tried as int, int64 and float before it matches.
template <class Value, class... Others>
std::string TextOf(const Argument& argument) {
    if (const Value* value = argument.Find<Value>()) {
        return Zanvo::ValueText(*value);
    }
    if constexpr (sizeof...(Others) > 0) {
        return TextOf<Others...>(argument);
    } else {
        return argument.As<std::string>();
    }
}

std::string Wording(GameMessageType message, Arguments details) {
    const std::string term = "Message/" + EnumName(message);
    // Without a translation the enum's own name is shown, and the details are left out.
    if (!Localization::Has(term)) {
        return EnumName(message);
    }
    TermParameters parameters;
    for (const Argument& detail : details) {
        // Placeholders are named by position: the size before the insertion gives "0" to the first
        // detail and "1" to the second.
        parameters.emplace_back(fmt::to_string(parameters.size()), TextOf<int, std::int64_t, float, double>(detail));
    }
    return Localization::Translate(term, parameters);
}

}  // namespace

void MessageEventView::Describe(Type<MessageEventView>& type) {
    using Self = MessageEventView;
    type.Extends<GameBehaviour>().Field("text", &Self::text).Field("item", &Self::item);
    type.Listen(GameEvent::GameMessage, "OnGetMessage", &Self::OnGetMessage)
        .Listen(GameEvent::GameMessageClose, "Close", &Self::Close);
}

void MessageEventView::OnGetMessage(Arguments args) {
    if (args.empty()) {
        return;
    }
    if (const auto* message = args.front().Find<GameMessageType>()) {
        Show(Wording(*message, args.subspan(1)));
    } else if (const auto* line = args.front().Find<std::string>()) {
        Show(*line);
    }
}

void MessageEventView::Show(std::string message) {
    text->SetText(std::move(message));
    // Half a second to grow, two to stay and half to fade make three seconds of real time.
    if (!sequence.IsActive()) {
        sequence =
            Sequence(*this)
                .Append(Animate::FromTo(*item, Channel::Scale, Vec4(0), Vec4(1), 0.5f).SetEase(EaseType::EaseOutBounce))
                .AppendInterval(2)
                .Append(Animate::FromTo(*item, Channel::Alpha, Vec4(1), Vec4(0), 0.5f))
                .AppendCallback({this, &MessageEventView::Close})
                .InRealTime()
                .Keep();
    }
    sequence.Restart();
    item->SetLocalScale({});
    // The last run may have left the item faded out, and the sequence touches alpha only in its
    // final part.
    WriteChannel(*item, Channel::Alpha, Vec4(1));
    item->SetActive(true);
}

}  // namespace fendrake
