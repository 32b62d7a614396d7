#pragma once

#include "app/model/controller.h"
#include "app/model/trigger_value.h"

namespace fendrake {

/// Boots is hours of offline income; Avatar's value is a skin.
NAMED_ENUM(SigninRewardType, Boots, Diamond, Box, Avatar);

class SigninModel : public Model {
public:
    static constexpr int kDays = 7;

    static void Describe(Type<SigninModel>& type);

    bool NeedSignin() const { return !IsSignined; }

    /// In this week. It stays at kDays until the window starts the next one.
    TriggerValue<int> SignidedCount;
    /// Today.
    bool IsSignined = false;
};

/// Pays one reward a day, for a week.
class SigninController : public Controller<SigninController> {
public:
    /// A video doubles an amount.
    void Signin(bool isVideo);
    void AddReward(SigninRewardType type, int value);
};

}  // namespace fendrake
