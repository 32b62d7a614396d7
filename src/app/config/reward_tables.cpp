/*
 * Binds the column names of the reward, task, skin, ranking and dialogue tables to struct fields.
 * ConfigBase::Init looks up each header cell among these names and parses the cells below into the
 * bound fields. A column that is not bound here makes the load fail, whereas a bound one that the
 * header leaves out keeps its default.
 */
#include "app/config/reward_tables.h"

namespace fendrake {
inline namespace GameConfig {

void Boosts::Describe(Type<Boosts>& type) {
    type.Extends<IConfig>().Field("hour", &Boosts::hour).Field("diamond", &Boosts::diamond);
    // These bind the data members of Boosts, the plain texts and their keys; BoostsEx covers name
    // and des with functions of the same names.
    type.Field("name", &Boosts::name).Field("des", &Boosts::des).Field("name_key", &Boosts::name_key);
    type.Field("des_key", &Boosts::des_key);
}

void Lottery::Describe(Type<Lottery>& type) {
    type.Extends<IConfig>().Field("type", &Lottery::type).Field("value", &Lottery::value);
    type.Field("probability", &Lottery::probability).Field("des", &Lottery::des);
}

void Signin::Describe(Type<Signin>& type) {
    // Two flat pairs, type with value and type2 with value2, because one column fills one scalar
    // field.
    type.Extends<IConfig>().Field("type", &Signin::type).Field("value", &Signin::value).Field("type2", &Signin::type2);
    type.Field("value2", &Signin::value2);
}

void Mission::Describe(Type<Mission>& type) {
    type.Extends<IConfig>().Field("TaskType", &Mission::TaskType).Field("Icon", &Mission::Icon);
    type.Field("Name", &Mission::Name).Field("Description", &Mission::Description);
    type.Field("Parameters", &Mission::Parameters).Field("RequiredTasks", &Mission::RequiredTasks);
    type.Field("Checkers", &Mission::Checkers).Field("Targets", &Mission::Targets);
    // The number in the name is all that ties an id to its amount, so a new pair needs both fields
    // bound under the same number.
    type.Field("RewardID_1", &Mission::RewardID_1).Field("RewardAmount_1", &Mission::RewardAmount_1);
    type.Field("RewardID_2", &Mission::RewardID_2).Field("RewardAmount_2", &Mission::RewardAmount_2);
    type.Field("RewardID_3", &Mission::RewardID_3).Field("RewardAmount_3", &Mission::RewardAmount_3);
    type.Field("RewardID_4", &Mission::RewardID_4).Field("RewardAmount_4", &Mission::RewardAmount_4);
}

// Inside AvatarInfo the name Type means the data member, so the template has to be written
// engine::Type.
void AvatarInfo::Describe(engine::Type<AvatarInfo>& type) {
    type.Extends<IConfig>().Field("Type", &AvatarInfo::Type).Field("Name", &AvatarInfo::Name);
    type.Field("State", &AvatarInfo::State).Field("BuyType", &AvatarInfo::BuyType).Field("Price", &AvatarInfo::Price);
    type.Field("Icon", &AvatarInfo::Icon).Field("Model", &AvatarInfo::Model);
    // AvatarInfoEx translates name_Keys through Name(), but unlock_Keys reaches the reader as the
    // bare key.
    type.Field("name_Keys", &AvatarInfo::name_Keys).Field("unlock_Keys", &AvatarInfo::unlock_Keys);
}

// Qualified because this struct too has a member called Type.
void AvatarTaskInfo::Describe(engine::Type<AvatarTaskInfo>& type) {
    type.Extends<IConfig>().Field("Type", &AvatarTaskInfo::Type).Field("Count", &AvatarTaskInfo::Count);
    type.Field("RewardType", &AvatarTaskInfo::RewardType).Field("Num", &AvatarTaskInfo::Num);
    type.Field("Des", &AvatarTaskInfo::Des).Field("Des_keys", &AvatarTaskInfo::Des_keys);
}

void Rank::Describe(Type<Rank>& type) {
    type.Extends<IConfig>().Field("PlayID", &Rank::PlayID).Field("TotalEarnings", &Rank::TotalEarnings);
}

void TalkInfo::Describe(Type<TalkInfo>& type) {
    // Init demands a unique id but no unique GroupID, so several lines can share a group.
    type.Extends<IConfig>().Field("GroupID", &TalkInfo::GroupID).Field("Name", &TalkInfo::Name);
    type.Field("Head", &TalkInfo::Head).Field("Pos", &TalkInfo::Pos).Field("Text", &TalkInfo::Text);
    type.Field("text_Keys", &TalkInfo::text_Keys).Field("name_Keys", &TalkInfo::name_Keys);
    type.Field("IsClick", &TalkInfo::IsClick);
}

}  // namespace GameConfig
}  // namespace fendrake
