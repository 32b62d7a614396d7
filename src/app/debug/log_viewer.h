#pragma once

#include <deque>
#include <mutex>

#include "app/app.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"

namespace fendrake {

/// Hears when the LogViewer on its object is shown and hidden.
class LogViewerReceiver : public Component {
public:
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;
};

/// Shows the newest lines of the log in the game itself, for a device without a terminal.
class LogViewer : public Component {
public:
    static void Describe(Type<LogViewer>& type);

    void Show();
    void Hide();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

    void OnLog(LogLevel level, std::string_view line);

    Ref<ui::Text> text;
    int lineCount = 30;

    /// Any thread may log.
    std::mutex mutex;
    std::deque<std::string> lines;
    bool hasNewLines = false;
};

/// Keeps the pointer away from the game while the log covers it.
class LogViewerMaskReceiver : public LogViewerReceiver {
public:
    static void Describe(Type<LogViewerMaskReceiver>& type);

    void OnShow() override { mask->SetActive(true); }
    void OnHide() override { mask->SetActive(false); }

private:
    Ref<SceneObject> mask;
};

}  // namespace fendrake
