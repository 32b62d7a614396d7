#pragma once

#include "app/app.h"
#include "app/events/event_manager.h"
#include "engine/core/named_enum.h"

// The keys of the event bus. Adverts and missions declare their own.
namespace fendrake {

/// OnAppPause carries whether the pause begins or ends.
NAMED_ENUM(ApplicationEvent, OnAppPause, OnAppQuit, OnGameStart);

/// Each carries the window.
NAMED_ENUM(UIEvent, OnOpenUI, OnCurrentUIChange, OnCloseUI);

NAMED_ENUM(BuffEvent, OnAddBuff, OnBuffUpdate, OnRemoveBuff);

NAMED_ENUM(GameStateEvent, OnDiamondUpdate, OnMoneyUpdate, OnEarnMoney, OnExpUpdate, OnLevelUpdate, OnGetLevelReward,
           OnOffLineReward, OnVipChange, OnPerEarnMoney, OnAddMoney, OnAddDiamond, OnMainExp, OnPowerUpdate);

/// What the player asks of the shop; its controllers answer.
NAMED_ENUM(InputEvent, DropElementToTableSlot, DropElementToShelf, DropElementToLaunchPlatform, DropPropToEquipPlatform,
           OnClickTableElement, DeleteElement, OnBeginDrag, OnEndDrag, BuyElement, BuyTechnology, QuickBuy, DrawLottery,
           ConfirmReward, BuyCharm, BuyBoosts, UpgradeElement = 16, AutoMerge, ConfirmOfflineReward, OnDragToFloor,
           GetVipDailyReward, AddBoxSpeed, StartLinkGame, CloseLinkGame);

NAMED_ENUM(TechnologyEvent, OnCurLevelUpdate);

NAMED_ENUM(ViewEvent, OnMerge, OnNewUIOpen);

NAMED_ENUM(AvatarEvent, OnAddAvatar, OnAvatarChanage, OnGetReward, OnAvatarUnlock);

NAMED_ENUM(GuideEvent, OnGuideStart, OnGuideNext, OnGuideEnd);

NAMED_ENUM(RewardEvent, OnAddReward, OnGetLottery, OnHandleReward, OnGetOffLineReward, OnVipDailyReward,
           OnOpenLevelReward, OnLinkGameReward, OnLineReward);

NAMED_ENUM(SigninEvent, OnSignined, OnSign);

NAMED_ENUM(ShopEvent, OnBuyGoods, OnCrit, OnLastFreeTimeChange, OnShopLevelUp, OnShopFreeOpen, OnShopFreeClose);

NAMED_ENUM(UnlockEvent, OnUnlock);

NAMED_ENUM(ShareEvent, OnShare);

/// OpenLinkGame is raised when a battle is launched, and OnLinkGameClose when it returns to the home screen.
NAMED_ENUM(GameEvent, OnAddShelfSlot, OnAddTableSlot, OnAddElement, OnAddCustomer, OnElementStateUpdate,
           OnPropStateUpdate, OnPropDevelopUp, OnExchangeElement, OnElementMerged, OnElementMaxLevelUpdate,
           OnShelfSlotUpdate, OnLaunchPlatformUpdate, OnRemoveElement, OnCustomerOut, GameMessage, GameMessageClose,
           OnDeleteElement, OnMaxLevelCountUpdate, OnAddGameCustomer, OnLinkGameOpen, OnLinkGameStart, OnLinkGameWin,
           OnLinkGameLose, OnLinkGameClose, OnAutoSoldElement, OpenLinkGame, OpenLinkGameLevel, OpenLinkGameEndless,
           RefreshProgressBar, VolleronPauseChanged, EquipStateChanged, OnLineRewardTimeAgain, OnPropDataUpdate,
           EquipUnlock, UpdateTableSlot, PropDesOpen, PropDesClose, OnlineClose, OnLevelGameUpdate, OnTaskUpdate,
           OnPropUpdate, OnLevelUp);

}  // namespace fendrake
