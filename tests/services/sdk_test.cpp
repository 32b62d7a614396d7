/*
 * Drives the Android SDK bridge without a device, using a NativeObject as the Java side. Requests
 * go from the SDK component to the peer, which notes them in calls and lastArguments; replies go
 * back as JSON through SendMessage, and Reply returns the requests that each one set off. The last
 * two tests use the plain fixture, for the defaults with no SDK attached and for the order in
 * which settings files are chosen.
 */
#include "services/sdk/sdk_android_base.h"
#include "services/sdk/sdk_manager.h"
#include "services/sdk/sdk_result.h"
#include "services/sdk/sdk_setting.h"
#include "services/services_test.h"

namespace fendrake {
namespace {

using namespace Zanvo;
using testing::ElementsAre;
using testing::IsEmpty;

/// The Android bridge, against a peer that notes each request and replies when the test says so.
class SDKBridgeTest : public ServicesTest {
protected:
    // The members are built first, so the component exists before the peer has any methods. Attach
    // comes last because init is already in calls when a test begins, and by then the class and
    // its methods must be defined.
    SDKBridgeTest() {
        for (const char* name : {"init", "checkUpdate", "login", "showFloatWindow", "pushPlayerInfo", "exitGame"}) {
            // The name is captured by value; it points to a string literal, so it stays valid
            // after the loop.
            peer->methods[name] = [this, name](const NativeArguments& arguments) {
                calls.emplace_back(name);
                lastArguments = arguments;
                return NativeValue();
            };
        }
        peer->methods["getChannelID"] = [](const NativeArguments&) { return 7; };
        peer->methods["getChannelName"] = [](const NativeArguments&) { return "Corner Shop"; };
        peer->methods["getDeviceID"] = [](const NativeArguments&) { return "phone"; };
        NativeObject::DefineClass(SDKGlobal::DefaultSDKPackageName)->methods["getInstance"] =
            [this](const NativeArguments&) { return peer; };
        SDKManager::Attach(sdk);
    }

    /// Returns the requests that the reply led to.
    std::vector<std::string> Reply(std::string_view operation, std::string_view json) {
        calls.clear();
        // SendMessage finds the handler by the operation's name and returns false if there is
        // none, so a misspelt name fails here.
        EXPECT_TRUE(sdk.Owner().SendMessage(operation, std::array{Argument(json)}));
        return calls;
    }

    NativeRef peer = std::make_shared<NativeObject>();
    SDKBase& sdk = *SceneObject::Create("SDKManager")->AddComponent<SDKAndroidBase>();
    std::vector<std::string> calls;
    NativeArguments lastArguments;
};

TEST_F(SDKBridgeTest, GoesFromInitialisationThroughLoginToThePlayersInfo) {
    EXPECT_THAT(calls, ElementsAre("init"));
    EXPECT_THAT(Reply("OnInit", R"({"code":"0"})"), ElementsAre("checkUpdate", "login"));
    EXPECT_EQ(sdk.GetDeviceID(), "phone");
    EXPECT_THAT(Reply("OnLogin", R"({"code":"0","playerID":"p1"})"), ElementsAre("showFloatWindow", "pushPlayerInfo"));
    // pushPlayerInfo was the last request, so these are its arguments. UserID is the device's
    // "phone", not the "p1" of the login reply, and the server's ID and name come from
    // getChannelID and getChannelName.
    EXPECT_EQ(std::get<std::string>(lastArguments.at(0)),
              R"({"UserID":"phone","UserName":"","UserLevel":1,"VipLevel":0,"Coin":0,"Diamond":0,"PartyName":"",)"
              R"("ServerID":"7","ServerName":"Corner Shop","UserCreateTime":0,"LastLoginTime":1767603600})");

    EXPECT_THAT(Reply("OnSwitchAccount", R"({"code":"0"})"), ElementsAre("login"));
    EXPECT_EQ(sdk.UserID, "");
    sdk.Login(SDKLoginType::WeChat, "me", {});
    EXPECT_EQ(lastArguments, (NativeArguments{2, "me"}));
}

TEST_F(SDKBridgeTest, ABadLoginIsAFailureAndAnUnreadableOneIsIgnored) {
    std::vector<bool> outcomes;
    sdk.Login("me", [&](bool success) { outcomes.push_back(success); });
    // A reply counts only if it is an object whose code is text holding a number. The number 0 and
    // the text "fine" are both ignored, and the login goes on waiting.
    for (const char* unreadable : {"", "{", "[]", R"({"code":0})", R"({"code":"fine"})"}) {
        Reply("OnLogin", unreadable);
    }
    EXPECT_THAT(outcomes, IsEmpty());
    // A code of 0 without a playerID is a failure too. One Login call hears all three results, so
    // the callback is kept after a failure.
    for (const char* bad : {R"({"code":"0"})", R"({"code":"-1"})", R"({"code":"3","reason":"banned"})"}) {
        Reply("OnLogin", bad);
    }
    EXPECT_THAT(outcomes, ElementsAre(false, false, false));
    EXPECT_EQ(SDKResult(R"({"code":"3","reason":"banned"})").Reason, "banned");
    EXPECT_EQ(SDKResult::Fail().Reason, "");
}

TEST_F(SDKBridgeTest, AFailedInitialisationQuitsAndARefusedExitDoesNot) {
    // The refused exit has to come first, because the failed initialisation leaves the quit
    // request set.
    Reply("OnExitGame", R"({"code":"1"})");
    EXPECT_FALSE(Engine::IsQuitRequested());
    EXPECT_THAT(Reply("OnInit", R"({"code":"1"})"), IsEmpty());
    EXPECT_TRUE(Engine::IsQuitRequested());
}

TEST_F(SDKBridgeTest, TheHelperReachesFieldsAndRefusesUnknownNames) {
    const CrossPlatform::AndroidHelper helper(SDKGlobal::DefaultSDKPackageName, "getInstance");
    peer->fields["level"] = 1;
    helper.Set("level", 4);
    EXPECT_EQ(helper.Get<int>("level"), 4);
    helper.InvokeWithTexts("login", {"a", "b"});
    // The texts arrive as a single array, after the method's name, and not as separate arguments.
    EXPECT_EQ(lastArguments, (NativeArguments{"login", std::vector<std::string>{"a", "b"}}));
    // The peer's field belongs to the instance; a static read looks on the class, which has no
    // "level".
    EXPECT_THROW(helper.GetStatic<int>("level"), NativeError);
    EXPECT_THROW(helper.Invoke("dance"), NativeError);
}

TEST_F(ServicesTest, WithoutAnSDKTheBridgeGivesDefaults) {
    EXPECT_EQ(SDKManager::Instance()->GetLoginID(), "0_");
    EXPECT_FALSE(SDKManager::Instance()->IsInited);
}

TEST_F(ServicesTest, TheMostParticularSettingsWin) {
    WriteAsset("Setting/SDKSetting.xml", "<SDKSetting/>");
    WriteAsset("Setting/Android/ShareSetting.xml", R"(<ShareSetting ShareTitle="phone"/>)");
    WriteAsset("Setting/Debug/ShareSetting.xml", R"(<ShareSetting ShareTitle="debug"/>)");
    EXPECT_EQ(ShareSetting::Ins()->ShareTitle, "phone");
    // The debug folder outranks the Android one, but Ins keeps the settings it has loaded, so the
    // change shows only after Reload.
    SDKSetting::Ins()->DebugMode = true;
    EXPECT_EQ(ShareSetting::Ins()->ShareTitle, "phone");
    ShareSetting::Reload();
    EXPECT_EQ(ShareSetting::Ins()->ShareTitle, "debug");
    EXPECT_FALSE(ShareSetting::Load("Missing"));
}

}  // namespace
}  // namespace fendrake
