/*
 * Carries log lines from whichever thread wrote them to a text in the scene. OnLog queues a line
 * under the mutex, and Update joins the queue into the text. Show and Hide leave the subscription
 * alone, so lines go on gathering while the text is hidden.
 */
#include "app/debug/log_viewer.h"

#include "engine/scene/scene_object.h"

namespace fendrake {

void LogViewer::Describe(Type<LogViewer>& type) {
    type.Extends<Component>().Field("text", &LogViewer::text).Field("lineCount", &LogViewer::lineCount);
    type.Action("Show", &LogViewer::Show).Action("Hide", &LogViewer::Hide);
}

void LogViewer::Show() {
    text->Owner().SetActive(true);
    if (const auto receiver = GetComponent<LogViewerReceiver>()) {
        receiver->OnShow();
    }
}

void LogViewer::Hide() {
    text->Owner().SetActive(false);
    if (const auto receiver = GetComponent<LogViewerReceiver>()) {
        receiver->OnHide();
    }
}

void LogViewer::OnCreate() {
    Log::Subscribe({this, &LogViewer::OnLog});
}

void LogViewer::OnDestroy() {
    // Has to name the same object and method as in OnCreate, or the log would keep a destroyed
    // viewer.
    Log::Unsubscribe({this, &LogViewer::OnLog});
}

void LogViewer::Update() {
    const std::scoped_lock lock(mutex);
    // However many lines came in since the last update, the text is rebuilt once.
    if (std::exchange(hasNewLines, false)) {
        text->SetText(fmt::to_string(fmt::join(lines, "\n")));
    }
}

void LogViewer::OnLog(LogLevel /*level*/, std::string_view line) {
    const std::scoped_lock lock(mutex);
    lines.emplace_back(line);
    // With lineCount at 30, the 31st line pushes out the first.
    if (std::ssize(lines) > lineCount) {
        lines.pop_front();
    }
    hasNewLines = true;
}

void LogViewerMaskReceiver::Describe(Type<LogViewerMaskReceiver>& type) {
    type.Extends<Component>().Field("mask", &LogViewerMaskReceiver::mask);
}

}  // namespace fendrake
