#pragma once

#include "framework/data/local/localization.h"
#include "framework/ui/events/ui_event_listener.h"

namespace Zanvo::Example {

/// Starts the framework's language service, and logs one text in each language.
class LocalizationTest : public Component {
    void OnCreate() override { Local::Localization::Init(); }
    void Start() override;
};

/// Switches to its language when it is pressed.
class SwitchLanTestBtn : public UIEventListener {
public:
    static void Describe(Type<SwitchLanTestBtn>& type);

    Local::LanguageEnum Language{};

private:
    void Start() override;
};

}  // namespace Zanvo::Example
