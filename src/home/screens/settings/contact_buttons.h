#pragma once

#include "app/app.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/events.h"

namespace fendrake {

/// Opens an address when its object is tapped. Without one, the object is hidden.
class LinkButton : public Component, public ui::PointerClickHandler {
public:
    void OnPointerClick(ui::PointerEventData& event) override;

protected:
    virtual std::string Address() const = 0;

private:
    void Start() override { Owner().SetActive(!Address().empty()); }
};

class OpenUrlBtn : public LinkButton {
public:
    static void Describe(Type<OpenUrlBtn>& type);

    std::string url;

private:
    std::string Address() const override { return url; }
};

/// Begins a letter in the player's mail program.
class SendMailBtn : public LinkButton {
public:
    static void Describe(Type<SendMailBtn>& type);
    static std::string MyEscapeURL(std::string_view text);

    void SendEmail() const;

    std::string email;
    std::string subject;
    std::string body;

private:
    std::string Address() const override;
};

/// Tells the analytics that the contact buttons were seen, and which was pressed.
class FeedBackView : public Component {
public:
    static void Describe(Type<FeedBackView>& type);

    void OnClickBtn(const std::string& type);

private:
    void OnEnable() override;
};

}  // namespace fendrake
