/*
 * Opens links from tapped objects and reports the use of the contact buttons. LinkButton asks its
 * subclass for an address, once in Start to decide whether the object shows and again at each tap.
 * FeedBackView only sends analytics events.
 */
#include "home/screens/settings/contact_buttons.h"

#include "engine/core/strings.h"
#include "engine/platform/device.h"
#include "framework/data/net/net_util.h"
#include "shop/announcements.h"

namespace fendrake {

void LinkButton::OnPointerClick(ui::PointerEventData& /*event*/) {
    Links::Open(Address());
}

void OpenUrlBtn::Describe(Type<OpenUrlBtn>& type) {
    type.Extends<LinkButton>().Field("url", &OpenUrlBtn::url);
}

void SendMailBtn::Describe(Type<SendMailBtn>& type) {
    type.Extends<LinkButton>().Field("email", &SendMailBtn::email).Field("subject", &SendMailBtn::subject);
    type.Field("body", &SendMailBtn::body);
}

// The encoded text is cut at each plus and rejoined, so "two+words" becomes "two%20words".
std::string SendMailBtn::MyEscapeURL(std::string_view text) {
    // Mail programs do not read a plus as a space.
    return fmt::to_string(fmt::join(Split(Zanvo::NetUtil::UrlEncode(text), '+'), "%20"));
}

void SendMailBtn::SendEmail() const {
    Links::Open(Address());
}

// An empty `email` yields an empty address, which makes Start hide the button even when subject
// and body are filled in.
std::string SendMailBtn::Address() const {
    return email.empty() ? ""
                         : fmt::format("mailto:{}?subject={}&body={}", email, MyEscapeURL(subject), MyEscapeURL(body));
}

void FeedBackView::Describe(Type<FeedBackView>& type) {
    type.Extends<Component>().Action("OnClickBtn", &FeedBackView::OnClickBtn);
}

void FeedBackView::OnClickBtn(const std::string& type) {
    Analytics().Event("ContactUs", {"Type", type});
}

void FeedBackView::OnEnable() {
    Analytics().Event("UI_Interview", {"Type", "ContactUs"});
}

}  // namespace fendrake
