#!/usr/bin/env python3
"""Writes the shop's tables into assets/Configs/ from the few constants below.

After a change, run it and then the pacing test, which plays the real rules on the new tables:

    tools/economy/write_tables.py && build/release/shop-tests --gtest_filter='Pacing*'
"""

import csv
import math
import random
from pathlib import Path

CONFIGS = Path(__file__).resolve().parents[2] / "assets" / "Configs"

LEVELS = 40  # Twenty snacks, each plain and then starred.
FIRST_INCOME = 1.0
INCOME_GROWTH = 2.2  # Above 2, so that a merge always earns more than the two snacks did.
PRICE_GROWTH = 0.07  # With each purchase of a level.
GOLD_CAP_LAG = 4  # The rules sell snacks for gold this far below the best one.
# Only a video or diamonds claim the offline income, which doubles or triples it: the player who takes neither gets
# none of it, so it stays a small bonus.
OFFLINE_HOURS = 0.5
# A plain text beside a key is what the game would show if the key were missing, and every key is given, so those
# columns stand empty.

# The pace of the game: what it costs to get from a level to the next, in seconds of that level's plain income.
# Levels in between are interpolated geometrically.
EFFORT = {5: 140, 6: 180, 7: 650, 8: 1800, 9: 4600, 10: 10000, 12: 27300, 16: 47840, 20: 56465, 30: 78890, 44: 110515}

SHOP_LIMITS = [8, 12, 16, 20, 25, 30, 35, 40]
# The first growth is taught as soon as the first Lv.8 snack is made, when a player holds little more than what the
# merges left over: it costs what that snack earns in this many seconds, so that it can be paid there and then.
FIRST_GROWTH_SECONDS = 20
SHOP_SKINS = {4: 2, 7: 3}  # The skin number that a shop level brings.
SLOT_LEVELS = [3, 5, 7, 9, 12]  # The table's last slot is left to be had for a video.
# One for each ten levels; assets/Bullet has every type of bullet in each.
BULLET_SKINS = ["Default01", "Berry", "Mint", "Royal"]
FEATURES = [  # In the order of UnlockType.
    ("ShopLevelUp", SHOP_LIMITS[0], "shop_level"),  # Announced once the first upgrade can be bought.
    ("Lottery", 5, "wheel"),
    ("TimeMachine", 7, "boost"),
    ("Develop", 9, "develop"),
]
DECORATIONS = ["Shelf", "Table", "Floor", "Carpet", "Item"]


def rounded(value):
    """To three significant digits, which is all that the game shows."""
    return round(value, 2 - math.floor(math.log10(value)))


def whole(value):
    return max(1, round(rounded(value)))


def income(level):
    return FIRST_INCOME * INCOME_GROWTH ** (level - 1)


def effort(level):
    below = max(known for known in EFFORT if known <= level)
    above = min(known for known in EFFORT if known >= level)
    share = (level - below) / max(1, above - below)
    return EFFORT[below] * (EFFORT[above] / EFFORT[below]) ** share


def level_cost(level):
    """The gold that a player whose best snack has this level spends on making a second one."""
    return effort(level) * income(level)


def price(level):
    purchases = sum((1 + PRICE_GROWTH) ** bought for bought in range(2**GOLD_CAP_LAG))
    return whole(level_cost(level + GOLD_CAP_LAG) / purchases)


def trailing(level, first_lag, last_lag):
    """A level that falls ever further behind as the game goes on."""
    lag = first_lag + (last_lag - first_lag) * min(1, max(0, level - 6) / 12)
    return max(1, level - round(lag))


def basics():
    yield dict(
        id=1, InitialGold=300, InitialDiamonds=20, DefaultField=6, DefaultShelf=0, InterstitialAdInterval=600,
        BoxOpenTime=3, GetBoxSpacng=10, SaleElemt=0.2, increase1=PRICE_GROWTH, increase2=PRICE_GROWTH, Crit=0.01,
        CritDiamondPrice=5, OfflineRevenue=0.5, charmMax=300, EarningMax=600, SkipPrice=10, SkipLimit=5,
        EffectiveCharm=1, DefaultCustomerSpeed=12, CustomerFast=2, StoreVideoSpacing=300, LevelUpSpacing=240,
        CharmPrice=5, OfflineMax=OFFLINE_HOURS, MemberReward=10, GameCustomerTime=180, LinkGameDuration=30,
        LinkGameRewardTimes=20,
    )


def snacks():
    for level in range(1, LEVELS + 1):
        progress = level / LEVELS
        yield dict(
            id=level,
            SanckName="",
            IconName=f"snack_{(level + 1) // 2:02}",
            ShadowName="shadow",
            name_keys=f"Snack/{level}",
            SecondEarning=rounded(income(level)),
            sanckGold=price(level),
            sanckDemond=2 + level,
            sanckEarning=whole(5 * income(level)),
            GuestReflash=0.5,
            SanckReward=whole(20 * income(level)) if level > 1 else 0,
            ExpGet=0,  # Play does not raise the player's level.
            DiamondReward=0 if level == 1 else 2 + level // 5,
            PlaceReward=int(level in SLOT_LEVELS),
            # A quarter stronger again at each level, compounding, so that a tank four levels short of a level has
            # about a quarter of the fire there.
            Power=round((level - 1 + round(1.15 ** (level - 1))) * 1.25 ** (level - 1)),
            FiringRate=8 + level // 2,
            EarningUp=round(progress, 2),
            CharmUp=round(progress**0.7, 2),
            PowerPrecent=round(0.1 + 0.9 * progress, 2),
            RatePrecent=round(0.25 + 0.75 * progress, 2),
            BulletSkin=BULLET_SKINS[(level - 1) // 10],
            WeaponType=1,
            BulletType=1,
        )


def boxes():
    # The free boxes come as often to a player who watches no video as to one who watches many, so the nearer they
    # keep to the best snack, the smaller the lead that videos give. Past the first hour they keep seven levels behind.
    for level in range(1, LEVELS + 1):
        yield dict(
            id=level,
            PaperBoxReward=max(trailing(level, 5, 9), level - 7),
            GoldBoxReward=trailing(level, 4, 6),
            QuickBuy=max(1, level - GOLD_CAP_LAG),
        )


def growth_cost(level, limit):
    if limit >= LEVELS:
        return 0
    return whole(FIRST_GROWTH_SECONDS * income(limit)) if level == 1 else whole(0.3 * level_cost(limit))


def shop_levels():
    for level, limit in enumerate(SHOP_LIMITS, 1):
        yield dict(
            id=level,
            MaxSnackLv=limit,
            Cost=growth_cost(level, limit),
            EarningLv=2 * (level - 1),
            CharmRate=round(0.1 * (level - 1), 1),
            # A shop level's discount would be shown without lowering any price.
            DiscountLv=0,
            SkinGroupID=SHOP_SKINS.get(level, 0),
            Preview=f"Sprites/Shop/shop_level_{level}",
            DesKey=f"ShopLevel/{level}",
        )


def technologies():
    # Each level of a technology is priced for a player at one snack level.
    kinds = [(1, "Earning", 0.1, range(5, 40, 2)), (2, "Discount", 0.03, range(7, 40, 3))]
    for kind, name, step, snack_levels in kinds:
        for level, snack_level in enumerate(snack_levels, 1):
            yield dict(
                id=kind * 100 + level,
                Level=level,
                BuffName1=kind,
                BuffEffect=round(step * level, 2),
                BuffPrice=whole(0.15 * level_cost(snack_level)),
                # The name beside the level on the technology's row.
                TagName=f"Technology/{name}",
                Icon=f"tech_{name.lower()}",
                Buff_name=f"Technology/{name}",
                Buff_desc=f"Technology/{name}Detail",
                Name="",
                Buffdesc="",
            )


def timed_boosts():
    rows = [  # Name, kind, strength, seconds, longest, diamonds.
        ("Earnings", 1, 4, 60, 600, 10),
        ("Speed", 2, 0.5, 150, 300, 5),  # With the 0.5 that every player has, snacks earn twice their income.
        ("AutoMerge", 3, 1, 300, 1800, 5),
        ("LinkWin", 1, 2, 120, 600, 0),
        ("Heart", 4, 2, 300, 900, 10),
    ]
    for number, (name, kind, strength, seconds, longest, diamonds) in enumerate(rows, 1):
        yield dict(
            id=number, BuffName="", BuffKind=kind, Vaule=strength, BuffTime=seconds, BuffMaxTime=longest, BuffPrice=diamonds,
            name_keys=f"Boost/{name}",
        )


def time_machine():
    # Watching the battles' gift videos brings 400 to 900 diamonds a day, and a trip pays the income of the moment,
    # boosts and all: a trip is a rare treat, not a daily habit.
    for number, (hours, diamonds) in enumerate([(1, 5000), (4, 16000), (12, 40000)], 1):
        yield dict(id=number, hour=hours, diamond=diamonds, name="", des="", name_key=f"TimeMachine/{number}",
                   des_key=f"TimeMachine/{number}Detail")


def sign_in():
    hours, diamonds, gift_boxes = 0, 1, 2
    week = [(diamonds, 10), (gift_boxes, 4), (hours, 1), (diamonds, 20), (gift_boxes, 8), (hours, 3), (diamonds, 50)]
    for day, (kind, value) in enumerate(week, 1):
        # The calendar would show a skin beside the last day's prize, which signing in does not give: none.
        yield dict(id=day, type=kind, value=value, type2=0, value2=0)


def wheel():
    prizes = [  # Name, reward type, value, weight.
        ("Diamonds", 3, 5, 18),
        ("Gift boxes", 2, 4, 18),
        ("Half an hour", 4, 0.5, 14),
        ("Speed", 1, 2, 12),
        ("Many diamonds", 3, 20, 4),
        ("Shelf slot", 9, 1, 14),
        ("Two hours", 4, 2, 5),
        ("Earnings", 0, 1, 15),
    ]
    for number, (name, kind, value, weight) in enumerate(prizes, 1):
        yield dict(id=number, type=kind, value=value, probability=weight, des=name)


def unlocks():
    for number, (name, level, icon) in enumerate(FEATURES, 1):
        yield dict(id=number, Type=number, Condition=2, Value=level, AnimSprite=f"Sprites/Icons/{icon}",
                   NameKey=f"Feature/{name}")


def skins():
    for kind, name in enumerate(DECORATIONS):
        # The first is owned; the others are for sale, by turns for gold and for diamonds, each dearer than the last.
        offers = [(2, 0, 0), (1, 0, whole(0.2 * level_cost(8 + kind))), (1, 1, 60),
                  (1, 0, whole(0.2 * level_cost(12 + kind))), (1, 1, 90),
                  (1, 0, whole(0.2 * level_cost(16 + kind))), (1, 1, 120),
                  (1, 0, whole(0.2 * level_cost(20 + kind))), (1, 1, 200)]
        for number, (state, buy_type, cost) in enumerate(offers, 1):
            yield dict(
                id=kind * 100 + number, Type=kind, Name="", State=state, BuyType=buy_type, Price=cost,
                Icon=f"icon_{name.lower()}_{number}", Model=f"{name}{number}", name_Keys=f"Skin/{name}{number}",
                unlock_Keys=f"Skin/Unlock{min(number, 4)}",
            )


def skin_tasks():
    # Ids stand in saves, so the later collections follow the first ones.
    collections = [(2, 10), (3, 25)], [(5, 40), (7, 60), (9, 100)]
    number = 0
    for tasks in collections:
        for kind, name in enumerate(DECORATIONS):
            for count, diamonds in tasks:
                number += 1
                yield dict(id=number, Type=kind, Count=count, RewardType=1, Num=diamonds, Des="",
                           Des_keys=f"SkinTask/{name}{count}")


def player_levels():
    # Table slots come with new snacks and skins from the decoration shop, so a level brings neither.
    for level in range(1, 11):
        yield dict(id=level, exp=whole(20 * 1.6 ** (level - 1)), DiamondsReward=5 * (level > 1),
                   GoldRewards=whole(60 * income(level)) * (level > 1), SyntheticField=0,
                   ShelfField=int(level % 2 == 0), SkinID=0, Prop=0)


def guests():
    kinds = [("cat", 4, 1, 1.3), ("rabbit", 3, 1.3, 1.6), ("bear", 2, 0.8, 1), ("penguin", 1, 0.7, 0.9)]
    for number, (name, weight, slowest, fastest) in enumerate(kinds, 1):
        yield dict(id=number, name=name, UnlockLV=1, RefreshPro=weight, MinSpeed=slowest, MaxSpeed=fastest)


def ranking():
    """A hundred rivals spread over the whole game, so that the player keeps overtaking someone."""
    rivals = 100
    names = random.Random(1).sample(range(10_000_000, 100_000_000), rivals)
    richest, poorest = 3 * level_cost(LEVELS), level_cost(5)
    for place, name in enumerate(names):
        earned = richest * (poorest / richest) ** (place / (rivals - 1))
        yield dict(id=place + 1, PlayID=name, TotalEarnings=whole(earned))


TABLES = {
    "BasicDate": basics,
    "ElemtValue": snacks,
    "BoxValue": boxes,
    "StoreLevelInfo": shop_levels,
    "TechnologyValue": technologies,
    "BuffVaule": timed_boosts,
    "Boosts": time_machine,
    "Signin": sign_in,
    "Lottery": wheel,
    "UnlockInfo": unlocks,
    "AvatarInfo": skins,
    "AvatarTaskInfo": skin_tasks,
    "LevelValue": player_levels,
    "GuestVaule": guests,
    "Rank": ranking,
}


def main():
    for name, make_rows in TABLES.items():
        rows = list(make_rows())
        with open(CONFIGS / f"{name}Cfg.csv", "w", newline="", encoding="utf-8") as file:
            writer = csv.DictWriter(file, list(rows[0]), lineterminator="\n")
            writer.writeheader()
            writer.writerows(rows)


if __name__ == "__main__":
    main()
