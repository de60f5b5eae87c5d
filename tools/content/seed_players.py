#!/usr/bin/env python3
"""Writes the seeded players of the two leaderboards as SQL. The names are made up from word parts, so that
no row names a real person. Run from the repository root; the same seed gives the same files."""

import math
import random

FIRST = ["沙", "风", "石", "火", "云", "铁", "月", "星", "河", "山", "雷", "木", "金", "雪", "光", "影"]
SECOND = ["丘", "骑", "兵", "盾", "锤", "旗", "塔", "刀", "弓", "角", "羽", "鹰", "狼", "熊", "虎", "龙"]
TAIL = ["小队长", "守卫", "挖掘者", "勇士", "将军", "新兵", "队长", "旅人", "统帅", "工兵"]
LATIN = ["Dune", "Sandy", "Trench", "Pebble", "Moat", "Rampart", "Gravel", "Digger", "Burrow", "Bastion"]
COUNTRIES = ["CN"] * 14 + ["TW", "HK", "SG", "MY", "JP", "KR"]


def name(rng, used):
    while True:
        if rng.random() < 0.8:
            text = rng.choice(FIRST) + rng.choice(SECOND) + rng.choice(TAIL)
        else:
            text = rng.choice(LATIN) + rng.choice(LATIN) + str(rng.randint(1, 99))
        if text not in used:
            used.add(text)
            return text


def rows(rng, count, low, high):
    used = set()
    for player_id in range(1, count + 1):
        share = rng.random() ** 2.2
        score = int(math.exp(math.log(low) + (math.log(high) - math.log(low)) * share))
        yield player_id, name(rng, used), rng.choice(COUNTRIES), score


def quote(text):
    return "'" + text.replace("'", "''") + "'"


def insert(table, entries):
    lines = [f"INSERT INTO {table} (id, username, country, score) VALUES"]
    values = [f"    ({i}, {quote(n)}, {quote(c)}, {s})" for i, n, c, s in entries]
    return "\n".join(lines) + "\n" + ",\n".join(values) + ";\n"


def main():
    rng = random.Random(20181031)
    board = "CREATE TABLE {} (id INTEGER PRIMARY KEY, username TEXT NOT NULL, country TEXT NOT NULL, score INTEGER NOT NULL);\nCREATE INDEX {}_by_score ON {} (score);\n"
    with open("content/Databases/Fortsack-PlayerDB-001.sql", "w", encoding="utf-8") as out:
        out.write("-- The seeded players of the classic leaderboard, whose scores grow day by day.\n")
        out.write(board.format("Player", "Player", "Player"))
        out.write(insert("Player", rows(rng, 400, 15, 650000)))
    columns = ["key", "en", "zhHans", "zhHant", "fr", "de", "it", "ja", "ko", "pt", "ru", "es", "sv", "id",
               "description"]
    with open("content/Databases/Fortsack-LocalDB.sql", "w", encoding="utf-8") as out:
        out.write("-- Reference data: the survival leaderboard and the older table of texts.\n")
        out.write(board.format("SurvivalPlayer", "SurvivalPlayer", "SurvivalPlayer"))
        out.write(insert("SurvivalPlayer", rows(rng, 200, 3, 2600)))
        out.write("CREATE TABLE Localization (" + ", ".join(c + " TEXT NOT NULL DEFAULT ''" for c in columns)
                  + ", used_num INTEGER NOT NULL DEFAULT 0, UNIQUE (key));\n")
        out.write("INSERT INTO Localization (key, en, zhHans, zhHant, used_num) VALUES\n"
                  "    ('default-username', 'You', '你', '你', 1),\n"
                  "    ('notification-daily-title', 'Fortsack!', '沙堡大作战！', '沙堡大作戰！', 1);\n")


if __name__ == "__main__":
    main()
