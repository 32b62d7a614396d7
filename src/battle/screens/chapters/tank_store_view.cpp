/*
 * Lays out one item for each row of the tank table and shows which are reached and which is in
 * use. RefreshView fills them all again from the table and GameModel, and nothing here changes the
 * model.
 */
#include "battle/screens/chapters/tank_store_view.h"

#include "app/scene/transform_extend.h"
#include "battle/screens/whole_amount.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shop/presentation/sprite_config.h"
#include "shop/presentation/text_config.h"
#include "shop/table/game_model.h"

namespace fendrake {

void TankStoreItemView::Describe(Type<TankStoreItemView>& type) {
    type.Extends<View>().Field("snack", &TankStoreItemView::snack).Field("locked", &TankStoreItemView::locked);
    type.Field("levelText", &TankStoreItemView::levelText).Field("powerText", &TankStoreItemView::powerText);
    type.Field("using_obj", &TankStoreItemView::using_obj).Field("star", &TankStoreItemView::star);
}

// The level must have a row in the table, as the row is dereferenced untested.
void TankStoreItemView::SetData(int level) {
    const Ref<const ElementValueEx> row = GetRow<ElemtValueCfg>(level);
    const GameModel& game = GetModel<GameModel>();
    const bool reached = level <= game.MaxElementLevel;
    snack->sprite = SpriteConfig::Instance().GetElementSprite(*row);
    // The colour multiplies the picture: white leaves it as drawn, while black at 0.38 opacity
    // turns it into a faint silhouette.
    snack->color = reached ? Color::White() : Color(0, 0, 0, 0.38f);
    locked->SetActive(!reached);
    TextConfig::GetLevelString(*levelText, level);
    // As the power label of the home screen has it, before equipment.
    powerText->SetText(WholeAmount(static_cast<double>(row->Power) * row->FiringRate));
    using_obj->SetActive(level == game.NowTankLevel);
    // With level 5 reached, levels 2 and 4 carry a star, while 6 has none yet.
    star->SetActive(reached && level % 2 == 0);
}

void TankStoreView::Describe(engine::Type<TankStoreView>& type) {
    type.Extends<UIWindow>().Field("grid", &TankStoreView::grid);
}

// Rows are taken as levels counted from 1 without gaps: index 0 is level 1, and the last index is
// the level equal to Count.
void TankStoreView::RefreshView() {
    TransformExtend::UpdateChild(
        *grid, GetConfig<ElemtValueCfg>()->Count(),
        {this, [](int index, SceneObject& item) { item.GetComponent<TankStoreItemView>()->SetData(index + 1); }});
}

}  // namespace fendrake
