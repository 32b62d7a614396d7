/*
 * Compares the tank and bullet templates with what their own linking commands make of them. Links
 * writes layers, collider relays and linked objects into one string; it is taken from a copy, the
 * command relinks that copy in place, and the second string has to equal the first. A further test
 * takes colliders away to see that the command reports them and carries on. The work is done on
 * copies, which are destroyed afterwards.
 */
#include "app/config/shop_tables.h"
#include "battle/battle_test.h"
#include "battle/combatants/bullets/bullet_base.h"
#include "battle/combatants/tank/thruster_auto_switch.h"
#include "battle/combatants/weapons/character_attack.h"
#include "engine/assets/resources.h"
#include "framework/core/physical/collider_listener_2d.h"

namespace fendrake::Volleron {
namespace {

// Writes the object before its children and goes down the tree in child order, so a moved or
// renamed child changes the string as well as a changed layer. A "Body" on layer 8 with a child
// "Wheel" on the same layer adds "Body:8 Wheel:8 ".
void AddLayers(const SceneObject& object, std::string& links) {
    links += fmt::format("{}:{} ", object.Name(), object.GetLayer().index);
    for (int child = 0; child < object.ChildCount(); ++child) {
        AddLayers(*object.Child(child), links);
    }
}

/// The layers, links and relays that the game needs of a template, by the objects' names.
std::string Links(const SceneObject& root) {
    // An empty link is written as "-", so a lost link shows up as a difference in the text and is
    // not followed.
    const auto name = [](Ref<SceneObject> object) { return object ? object->Name() : std::string("-"); };
    std::string links;
    AddLayers(root, links);
    // Inactive objects are searched too, so that a piece which starts switched off is compared
    // like the others.
    for (const Ref<Collider2D>& collider : root.GetComponentsInChildren<Collider2D>(Search::IncludeInactive)) {
        links +=
            fmt::format("relay {} trigger {} ", static_cast<bool>(collider->GetComponent<Zanvo::ColliderListener2D>()),
                        collider->isTrigger);
    }
    // Tank and bullet parts are both optional here, which lets one function serve both kinds of
    // template.
    if (const Ref<TankModel> model = root.GetComponent<TankModel>()) {
        links += fmt::format("{} {} {} {} {} {} {} {} {} {} ", name(model->Renderer), name(model->MainWeapon),
                             name(model->SubWeapon1), name(model->SubWeapon2), name(model->Body), name(model->Chassis),
                             name(model->LeftWheel), name(model->RightWheel), name(model->Shield), name(model->Star));
        for (const Ref<SceneObject>& piece : model->Transforms) {
            links += "collider on " + name(piece) + " ";
        }
        links += fmt::format("shield collider {} ", static_cast<bool>(model->ShieldCollider));
        // Read without a check: an object with a TankModel must carry its CharacterAttack as well.
        const CharacterAttack& attack = *root.GetComponent<CharacterAttack>();
        links += name(attack.MainWeaponTrans);
        for (const Ref<SceneObject>& mount : attack.SubWeaponTrans) {
            links += " " + name(mount);
        }
    }
    if (const Ref<BulletBase> bullet = root.GetComponent<BulletBase>()) {
        // The trigger flag is read only when there is a collider; without one it is written as
        // false.
        links += fmt::format("{} {} {} trigger {} ", name(bullet->Renderer), bullet->Avatar ? "avatar" : "-",
                             bullet->Collider ? "collider" : "-", bullet->Collider && bullet->Collider->isTrigger);
    }
    return links;
}

TEST_F(BattleTest, EveryTankTemplateIsLinkedAsItsAuthoringCommandWouldLinkIt) {
    // Goes by the rows of the element table, so a new element is tested as soon as it has a row,
    // and fails if it has no template.
    for (const ElemtValue& element : GetConfig<ElemtValueCfg>()->Rows()) {
        const Ref<SceneObject> original = TankData::OfElement(element.id)->TemplateObject();
        ASSERT_TRUE(original) << element.id;
        const Ref<SceneObject> copy = Instantiate(*original);
        // Has to be read before AutoCache, which changes this same copy. Using one copy for both
        // strings also keeps the object names equal.
        const std::string authored = Links(*copy);
        copy->GetComponent<TankBase>()->AutoCache();
        EXPECT_EQ(Links(*copy), authored) << original->Name();
        // The flames are not part of the string, so they are counted separately.
        EXPECT_EQ(copy->GetComponent<ThrusterAutoSwitch>()->Flames.size(), 2u) << original->Name();
        Destroy(*copy);
    }
}

// The command still links and relays the other pieces, and names each piece that lacks its collider.
TEST_F(BattleTest, LinkingATankNamesEachPieceWithoutACollider) {
    const Ref<SceneObject> copy = Instantiate(*TankData::OfElement(1)->TemplateObject());
    const TankModel& model = *copy->GetComponent<TankModel>();
    // The command runs in this same frame, so the two colliders must be gone at once.
    for (const Ref<SceneObject>& bare : {model.SubWeapon2, model.Body}) {
        DestroyNow(bare->GetComponent<Collider2D>());
    }
    // Switched off on the colliders that remain, so a trigger found set afterwards can only be the
    // command's work.
    for (const Ref<Collider2D>& collider : copy->GetComponentsInChildren<Collider2D>()) {
        collider->isTrigger = false;
    }
    copy->GetComponent<TankBase>()->AutoCache();

    EXPECT_EQ(TakeErrors(),
              fmt::format("{0}\tSubWeapon_2\t Collider is Null!\n{0}\tBody\t Collider is Null!\n", copy->Name()));
    // Six pieces are listed in spite of the two complaints, so a bare piece does not stop the
    // linking of those after it.
    ASSERT_EQ(model.Transforms.size(), 6u);
    for (const Ref<Collider2D>& collider : copy->GetComponentsInChildren<Collider2D>()) {
        EXPECT_TRUE(collider->isTrigger) << collider->Owner().Name();
    }
    Destroy(*copy);
}

TEST_F(BattleTest, EveryBulletTemplateIsLinkedAsItsAuthoringCommandWouldLinkIt) {
    std::vector<std::string> paths = Resources::List("Bullet");
    // The rest are what these are made of.
    std::erase_if(paths, [](const std::string& path) { return !path.starts_with("Bullet/Bullet_"); });
    // Guards against a listing that comes back empty or short, with which the loop would pass
    // having checked little or nothing.
    ASSERT_GE(paths.size(), 20u);
    for (const std::string& path : paths) {
        const Ref<SceneObject> copy = Instantiate(*Resources::Load<SceneObject>(path));
        const std::string authored = Links(*copy);
        copy->GetComponent<BulletBase>()->AutoSetting();
        EXPECT_EQ(Links(*copy), authored) << path;
        Destroy(*copy);
    }
}

}  // namespace
}  // namespace fendrake::Volleron
