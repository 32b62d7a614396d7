#!/usr/bin/env python3
"""Writes what follows from the snacks' power: the weapon and level tables, the bosses' hit points and the tanks.

Run it again after changing the Power, FiringRate or IconName columns of assets/Configs/ElemtValueCfg.csv.
"""
import csv
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"

LEVELS = 100
CHAPTER_LEVELS = 20
# The chapter challenge plays each wave with the row of ten levels on.
LEVEL_ROWS = LEVELS + 10
# Seconds of unbroken hits that a level, and a boss, cost the recommended tank. A new ball comes every
# SpwanEnemyIntervalTime (GeneralSetting.xml) while fewer than balls_at_once are on the field: the recommended tank
# mostly clears each before the next arrives, and a weaker one is crowded. The scripted pilot's survey in
# tests/battle/fight/level_test.cpp measures both.
LEVEL_SECONDS = 8
BOSS_SECONDS = 20
# Size and weight, in the levels and the endless waves alike: mostly small balls. An endless wave's hit points are
# seconds of the tank's fire, many times a level's, three of its balls are on the field at once, and a ball's pieces
# add to them; large balls would crowd the tank out of the first waves. tests/battle/fight/endless_test.cpp has a survey
# of the scripted pilot in the endless mode.
BALL_SIZES = [(1, 600), (2, 300), (3, 80), (4, 20)]
MEAN_SIZE = sum(size * weight for size, weight in BALL_SIZES) / sum(weight for _, weight in BALL_SIZES)
# The mean of the swell that the balls of a level follow.
MEAN_SWELL = 0.25
BOSSES = ["Jelly", "Storm", "Robot", "Yeti", "Dragon"]
# The share of the main gun's damage that each weapon deals, and its shots a second where they differ.
WEAPONS = {"Normal": (1, None), "Spread": (0.2, 8), "Missile": (0.4, 2), "Laser": (0.5, 10), "Rebound": (0.25, 3)}

with open(ASSETS / "Configs/ElemtValueCfg.csv", encoding="utf-8") as table:
    SNACKS = list(csv.DictReader(table))


def write(path, lines):
    (ASSETS / path).parent.mkdir(exist_ok=True)
    (ASSETS / path).write_text("".join(line + "\n" for line in lines), encoding="utf-8")


def write_table(path, header, rows):
    write(path, [header] + [",".join(map(str, row)) for row in rows])


def dps(snack):
    return int(snack["Power"]) * int(snack["FiringRate"])


def recommended(level):
    return 1 + round((len(SNACKS) - 1) * ((level - 1) / (LEVEL_ROWS - 1)) ** 0.8)


def level_dps(level):
    return dps(SNACKS[recommended(level) - 1])


def ball_count(level):
    return round(6 + 1.1 * level**0.5)


def peak_hp(level):
    return round(LEVEL_SECONDS * level_dps(level) / (ball_count(level) * MEAN_SIZE * MEAN_SWELL))


def balls_at_once(level):
    return 8


def coin_value(level):
    """What a coin picked up in the battle pays, in seconds of the shop's income. A video triples a win's gold, so
    the battles pay little of the shop's way: the player who watches none should not fall far behind."""
    return round(0.25 + level / 400, 2)


def weapon_row(snack, share, rate):
    rate = rate or int(snack["FiringRate"])
    return max(round(dps(snack) * share / rate), 1), rate


def fixed_balls(level):
    sizes = [2, 1, 3, 2, 4, 2]
    return '"' + ";".join(f"[{size},{max(peak_hp(level) // (2 * size), 1)}]" for size in sizes) + '"'


def boss_item(level):
    """Each chapter has its own boss, met halfway and again, furious, at its end."""
    number = (level - 1) // CHAPTER_LEVELS
    name = BOSSES[number]
    tree = name + ("Furious" if level % CHAPTER_LEVELS == 0 else "")
    return (f'    <Item LevelID="{level}" ID="{number + 1}" Hp="{round(BOSS_SECONDS * level_dps(level), -1)}" '
            f'BossTemplate="Boss/Boss_{number + 1:03}" Behavior="Boss/Trees/{tree}"/>')


def main():
    for name, (share, rate) in WEAPONS.items():
        write_table(f"Weapon/{name}.csv", "Power,FiringRate", [weapon_row(snack, share, rate) for snack in SNACKS])
    for snack in SNACKS:
        name = f"Tank_{int(snack['id']):02}"
        write(f"Tank/{name}.xml", [f'<Object name="{name}" use="Tank/Cart" snack="Sprites/Snacks/{snack["IconName"]}"/>'])

    write_table("Configs/BallSizeCfg.csv", "id,size,weight", [(size, size, weight) for size, weight in BALL_SIZES])
    write_table("Configs/LevelInfoCfg.csv", "id,Count,BallMaxHp,EnemyCount,LvCannon,IsSelectBuff,CoinCoe",
                [(level, ball_count(level), peak_hp(level), balls_at_once(level), recommended(level),
                  str(level % 3 == 1).lower(), coin_value(level)) for level in range(1, LEVEL_ROWS + 1)])
    write_table("Configs/LevelCfg.csv", "id,EnemyData,EnemyFeature,EnmeyExistNumLimited",
                [(level, fixed_balls(level), "", balls_at_once(level)) for level in range(1, LEVELS + 1)])
    write("Setting/LevelSetting.xml",
          ["<!-- Written by tools/battle/write_tables.py. -->", "<LevelSetting>", "  <BossLevelList>",
           *map(boss_item, range(10, LEVELS + 1, 10)), "  </BossLevelList>", "</LevelSetting>"])


if __name__ == "__main__":
    main()
