"""Runs the content build and the assets check on a small project made of the real kit and a few modules."""
import os
import plistlib
import re
import shutil
import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

import ast

import cairo
import soundfile

CONTENT = Path(__file__).resolve().parents[2] / "content"
PACKER = os.environ["FENBROOK_PACK"]

SOURCES = {
    "art/colours.py": 'DOT = "ff0000"\n',
    "art/things.py": """
        from kit import *
        from art import colours

        SIDE = int(table("data/sizes.xml").get("side"))

        def dot(c):
            c.rect(0, 0, 4, 2).fill(colours.DOT)

        sprite("effects", "dot", (10, 10), dot)
        sprite("towers", "square", (20, 20), lambda c: c.box(0, 0, SIDE, SIDE).fill(GOLD))
        frames("pets", "blink", (8, 8), 3, lambda c, t: c.oval(0, 0, 1 + t).fill(INK), key_frame=2)
        rig = skeleton("effect", "zap")
        rig.part("bolt", lambda c: c.box(300, 0, 4, 4).fill(ICE))
        rig.animation("animation", 1).event(0.5)
        rig.publish()
        """,
    "sound/things.py": 'from kit.synth import *\nsound("ui_tick", lambda r: noise(r, 0.1), tag="ui")\n',
    "data/sizes.xml": '<sizes side="6"/>',
    "texts/us/words.xml": """<resources>
        <string name="score">%d of %d</string><string name="yes">Yes</string></resources>""",
    "texts/cn/words.xml": '<resources><string name="yes">是</string></resources>',
}


class Project(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.content, self.assets = self.root / "content", self.root / "assets"
        left_out = ("art", "sound", "maps", "levels", "texts", "node_modules", "__pycache__")
        shutil.copytree(CONTENT, self.content, ignore=lambda folder, _: left_out)
        (self.content / "node_modules").symlink_to(CONTENT / "node_modules")
        for path, text in SOURCES.items():
            self.write(path, text)

    def write(self, path, text):
        (self.content / path).parent.mkdir(parents=True, exist_ok=True)
        (self.content / path).write_text(textwrap.dedent(text).lstrip())

    def edit(self, path, old, new):
        self.write(path, (self.content / path).read_text().replace(old, new))

    def run_build(self, cache="cache"):
        environment = os.environ | {"FENBROOK_CONTENT_CACHE": str(self.root / cache), "PYTHONDONTWRITEBYTECODE": "1"}
        return subprocess.run([sys.executable, self.content / "build.py", "assets", self.assets, PACKER],
                              env=environment, capture_output=True, text=True)

    def build(self, cache="cache"):
        """The number of jobs that had to run."""
        result = self.run_build(cache)
        self.assertEqual(result.returncode, 0, result.stderr)
        return int(re.search(r"(\d+) jobs run", result.stdout)[1])

    def files(self):
        return {path: path.read_bytes() for path in self.assets.rglob("*.*")}

    def deciphered(self, path):
        return subprocess.check_output([PACKER, "show", self.assets / path], text=True)


class Build(Project):
    def test_writes_what_the_engine_reads(self):
        self.build()
        sheet = plistlib.loads((self.assets / "images/effects.plist").read_bytes())
        _, x, y, *trim = map(int, sheet["frames"]["dot.png"].split())
        self.assertEqual(trim, [8, 4, 10, 6, 20, 20])
        page = cairo.ImageSurface.create_from_png(str(self.assets / "images" / sheet["pages"][0]))
        self.assertEqual(bytes(page.get_data()[y * page.get_stride() + 4 * x:][:4]), b"\0\0\xff\xff")

        part, = plistlib.loads((self.assets / "spine/effect.atlas").read_bytes())["frames"].values()
        _, _, _, width, _, left, _, full_width, _ = map(int, part.split())
        self.assertEqual(left + width / 2 - full_width / 2, 600, "a part keeps its place about its bone")

        self.assertIn('keyFrame="2"><frame key="blink_0.png"', self.deciphered("data/animations.xml"))
        self.assertIn('<e name="ui_tick" force="true">', self.deciphered("data/audio_config.xml"))
        self.assertGreater(len(soundfile.read(self.assets / "sounds/android/ui_tick.ogg")[0]), 3000)
        self.assertRegex(self.deciphered("data/strings_cn_ios.xml"), "%d of %d.*是")
        self.assertIn(f"char id={ord('是')} ", (self.assets / "fonts/seravek_36_title_cn.fnt").read_text())

    def test_paints_each_languages_own_words_and_stops_where_one_lacks_them(self):
        sign = {"us": "Open", "cn": "开", "cht": "開", "ru": "Открыто", "de": "Offen", "pt": "Aberto", "sp": "Abierto"}
        for locale, word in sign.items():
            self.write(f"texts/{locale}/signs.xml", f'<resources><string name="sign">{word}</string></resources>')
        self.write("art/signs.py", """
            from kit import *

            for locale, word in words("sign").items():
                picture(f"images/sign_{locale}.png", (80, 24), bind(lambda c, word: c.text(word, 0, 0, 16), word))
            """)
        self.build()
        pictures = {(self.assets / f"images/sign_{locale}.png").read_bytes() for locale in sign}
        self.assertEqual(len(pictures), len(sign), "each language's picture has its own words")

        self.write("texts/ru/signs.xml", "<resources/>")
        result = self.run_build()
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("a picture paints the text sign, which ru lacks", result.stderr)

    def test_redoes_only_what_an_edit_touches(self):
        self.build()
        drawing_and_sheet = 2
        for path, old, new, jobs in (("art/things.py", "def dot", "# Moves every line.\n\ndef dot", 0),
                                     ("art/things.py", "4, 2", "4, 3", drawing_and_sheet),
                                     ("art/colours.py", "ff0000", "00ff00", drawing_and_sheet),
                                     ("data/sizes.xml", "6", "8", drawing_and_sheet),
                                     ("kit/palette.py", "9fe3ff", "9fe3fe", drawing_and_sheet),
                                     ("art/things.py", "event(0.5)", "event(0.6)", 0)):
            with self.subTest(path=path, new=new):
                self.edit(path, old, new)
                self.assertEqual(self.build(), jobs)
        (self.content / "sound/things.py").unlink()
        self.build()
        edited = self.files()
        shutil.rmtree(self.assets)
        self.build(cache="empty")
        self.assertTrue(self.files() == edited, "a cold build gives the same files")

    def test_is_repeatable_and_shares_its_cache_with_another_checkout(self):
        self.build()
        first = self.files()
        self.content = self.content.rename(self.root / "elsewhere")
        for cache in ("cache", "empty"):
            shutil.rmtree(self.assets)
            self.assertEqual(self.build(cache) == 0, cache == "cache")
            self.assertTrue(self.files() == first)

    def test_an_error_names_its_source(self):
        for line, reason in (('sprite("effects", "dot", (1, 1), print)', "already registered"),
                             ('sprite("effects", "x", (9, 9), lambda c: c.icon("broadswort", 0, 0, 9))', "broadsword"),
                             ('sprite("effects", "x", (9, 9), lambda c: table("data/sizes.xml"))', "module loads"),
                             ('skeleton("ui", "x").animation("a", 1).spin("wheel")', "no 'wheel'"),
                             ('skeleton("ui", "x").part("wall", lambda c: c.flood(INK))', "give it a size"),
                             ('sequence("x", ["nothing"])', "no frame nothing.png")):
            with self.subTest(line):
                self.write("art/wrong.py", f"from kit import *\n{line}\n")
                result = self.run_build()
                self.assertNotEqual(result.returncode, 0)
                self.assertIn("content/art/wrong.py:2", result.stderr)
                self.assertIn(reason, result.stderr)


class Check(Project):
    maxDiff = None
    def check(self, needs, code):
        self.write("needs.txt", needs)
        self.write("code/Game.cpp", code)
        result = subprocess.run([PACKER, "check", self.assets, "--needs", self.content / "needs.txt", "--sources",
                                 self.content / "code"], capture_output=True, text=True)
        self.assertEqual(result.returncode != 0, bool(result.stdout), result.stderr)
        return [line.rpartition(" (")[0] for line in result.stdout.splitlines()]

    def drop_the_tables(self):
        shutil.rmtree(self.content / "data")
        for path in ("global_config", "activity", "grownth_gift"):
            self.write(f"data/{path}.xml", "<root/>")
        self.write("data/sizes.xml", SOURCES["data/sizes.xml"])

    def test_holds_maps_and_levels_against_each_other(self):
        self.drop_the_tables()
        self.write("data/enemies.xml", '<enemies><e name="Imp"/></enemies>')
        self.write("data/maps/m.xml", f"""<map><terrain>{"0" * 120 * 8}{"3" * 120 * 64}</terrain>
            <roads><r><p>{{-30,300}}</p><p>{{10,10}}</p></r><r><p>{{10,300}}</p></r><r><p>{{500,20}}</p></r></roads>
            <tower_locations><tower_location><p>{{510,25}}</p></tower_location></tower_locations>
            <wave_tips><i roadIndexs="[0,1]"/></wave_tips></map>""")
        self.write("data/levels/l.xml", """<level><map>data/maps/m.xml</map>
            <waves><w><e n="Imp" r="1"/><e d="-5"/><e n="Elf" r="2"/><e n="Imp" r="3"/></w></waves>
            <preset><towers><t name="hut" portalIndex="0"/><t name="keep" portalIndex="1"/></towers></preset>
            </level>""")
        self.build()
        self.assertEqual(self.check("", ""), ["data/levels/l.xml names the unknown enemy Elf",
                                              "data/levels/l.xml names the unknown road 3",
                                              "data/levels/l.xml puts keep on an unknown build site",
                                              "data/levels/l.xml uses road 2, which has no flag",
                                              "road 1 of data/maps/m.xml leaves the open ground",
                                              "road 2 of data/maps/m.xml runs through a build site"])

    def test_holds_where_shooters_stop_for_the_heroes_to_the_build_sites(self):
        self.drop_the_tables()
        self.write("data/enemies.xml", """<enemies><e name="Imp"/>
            <e name="Archer" attackType="longrange" attackRange="100"/></enemies>""")
        # Open ground above, rock below, and one site over the middle of the first road.
        self.write("data/maps/m.xml", f"""<map><terrain>{"0" * 120 * 62}{"3" * 120 * 10}</terrain>
            <roads><r><p>{{300,300}}</p><p>{{500,300}}</p><p>{{700,300}}</p></r><r><p>{{-20,100}}</p><p>{{40,100}}</p></r>
            <r><p>{{600,480}}</p></r></roads>
            <tower_locations><tower_location><p>{{300,250}}</p></tower_location></tower_locations>
            <wave_tips><i roadIndexs="[0,1,2]"/></wave_tips></map>""")
        level = """<level><map>data/maps/m.xml</map><waves><w>{}</w></waves>
            <preset><heroes><h pos="{{560,300}}"/><h pos="{{60,100}}"/><h pos="{{600,520}}"/></heroes></preset></level>"""
        self.write("data/levels/far.xml", level.format('<e n="Archer" r="0"/><e n="Archer" r="1"/><e n="Archer" r="2"/>'))
        self.write("data/levels/near.xml", level.format('<e n="Archer" r="0"/><e n="Imp" r="1"/>').replace("560", "380"))
        self.build()
        self.assertEqual(self.check("", ""), [
            "data/levels/far.xml: Archer on road 0 stops for the hero at {560,300} at {500,300}, out of every build "
            "site's reach",
            "data/levels/far.xml: Archer on road 1 stops for the hero at {60,100} at {-20,100}, off the field"])

    def test_holds_every_shooter_that_stops_for_the_heroes_where_escapes_cost_no_lives_within_their_reach(self):
        self.drop_the_tables()
        self.write("data/enemies.xml", """<enemies><e name="Imp"/>
            <e name="Archer" attackType="longrange" attackRange="150"/>
            <e name="Slinger" attackType="longrange" attackRange="100"/></enemies>""")
        # A site overlooks the whole road, which ends beside the first post.
        road = "".join(f"<p>{{{x},300}}</p>" for x in range(300, 520, 20))
        self.write("data/maps/m.xml", f"""<map><terrain>{"0" * 120 * 72}</terrain><roads><r>{road}</r></roads>
            <tower_locations><tower_location><p>{{400,250}}</p></tower_location></tower_locations>
            <wave_tips><i roadIndexs="[0]"/></wave_tips></map>""")
        level = """<level><map>data/maps/m.xml</map><waves><w><e n="{}" r="0"/></w></waves>{}
            <preset><heroes>{}</heroes></preset></level>"""
        hunt = '<mission><killer target="Archer" count="1"/></mission>'
        missions = {"hunt": hunt, "escort": "<mission><protectSurvivors/></mission>",
                    "hold": "<mission><defense/></mission>", "plain": ""}
        post, far_post = '<h pos="{560,300}"/>', '<h pos="{700,300}"/>'
        for name, mission in missions.items():
            self.write(f"data/levels/{name}.xml", level.format("Archer", mission, post))
        self.write("data/levels/imps.xml", level.format("Imp", hunt, post + far_post))
        self.write("data/levels/near.xml", level.format("Slinger", hunt, post))
        self.write("data/levels/spread.xml", level.format("Slinger", hunt, post + far_post))
        self.build()
        ending = ", and escapes cost this mission no lives"
        self.assertEqual(self.check("", ""), [
            *(f"data/levels/{name}.xml: Archer on road 0 stops for the hero at {{560,300}} at {{420,300}}, out of "
              f"reach of the hero at {{560,300}}{ending}" for name in ("escort", "hunt")),
            "data/levels/spread.xml: Slinger on road 0 stops for the hero at {560,300} at {480,300}, out of reach of "
            f"the hero at {{700,300}}{ending}"])

    def test_holds_the_towers_handbook_and_fragments_to_the_units(self):
        self.drop_the_tables()
        self.write("data/heroes.xml", '<heroes><h name="Guard"/><h name="Ghost" rebornCd="5"/></heroes>')
        self.write("data/enemies.xml", '<enemies><e name="Imp"/><e name="Ghost"/></enemies>')
        self.write("data/handbook_units.xml", '<units><enemies><e name="Imp"/><e name="Elf"/></enemies></units>')
        self.write("data/equipmentsys.xml", '<equipment><fragments><f n="horn" e="Imp"/><f n="ear" e="Orc"/></fragments></equipment>')
        self.write("data/towers.xml", """<towers>
            <t name="keep"><i level="1"><ext_property army="Guard"/></i><i level="2"><ext_property army="Ghost"/></i></t>
            <t name="tall"><i level="1"/><i level="2"/><i level="3"><skills>
                <rush><i cost="1" upgradePrice="1"/><i/></rush><aim><i cost="1"/><i/></aim><nap><i cost="1"/></nap>
                </skills></i></t>
            <t name="inn"><i level="1"/><hire><h army="Guard"/><h army="Nobody"/><h army="Guard"/></hire></t>
            </towers>""")
        self.build()
        self.assertEqual(self.check("", ""), ["Ghost, fielded by keep, has a rebornCd",
                                              "data/equipmentsys.xml names the unknown enemy Orc",
                                              "data/handbook_units.xml names the unknown enemy Elf", "enemy Ghost is also a hero",
                                              "skill aim of tall can't be bought and raised",
                                              "skill nap of tall can't be bought and raised",
                                              "tower inn fields the unknown unit Nobody",
                                              "tower inn offers 3 hires, not 2", "tower tall has more than two levels"])

    def test_holds_the_keys_of_the_tables_that_the_code_reads_to_their_readers(self):
        self.drop_the_tables()
        self.write("data/towers.xml", """<towers><t name="keep" baseAtack="3" range="14S" hp="8O" rate="fast"/>
            <t name="hut" range="1.5e2" hp="-3" rate="2" armored="true" level="two"/></towers>""")
        self.write("data/unread.xml", '<things><thing colour="red"/></things>')
        code = """
            constexpr char kTowers[] = "data/towers.xml";
            void load(const xml::Element& t, Tower& tower) {
                tower.name = t.getString("name");
                tower.range = t.getFloat("range");
                tower.hp = t.getInt("hp");
                float rate = 0;
                t.read("rate", rate);
                bool armored = false;
                t.read("armored", armored);
                int level = 0;
                t.read("level", level);
            }"""
        self.build()
        self.assertEqual(self.check("", code), ["key baseAtack of data/towers.xml is read by no code",
                                                "key hp of data/towers.xml is 8O, not a whole number",
                                                "key level of data/towers.xml is two, not a whole number or a flag",
                                                "key range of data/towers.xml is 14S, not a number",
                                                "key rate of data/towers.xml is fast, not a number"])

    def test_finds_the_tunables_that_no_code_reads(self):
        self.drop_the_tables()
        self.write("data/global_config.xml", """<config><i key="speed" value="2"/><i key="gp_speed" value="3"/>
            <i key="sped" value="2"/><i key="hut_level" value="1"/><i key="poster_price" value="9"/></config>""")
        self.build()
        code = """constexpr char kTunables[] = "data/global_config.xml";
            int speed() { return Config::getInstance()->get("speed") * Config::getInstance()->get(hut + "_level"); }"""
        self.assertEqual(self.check("key poster_price", code), ["key hut_level of data/global_config.xml is read by no code",
                                                                "key sped of data/global_config.xml is read by no code"])
        self.assertEqual(self.check("key poster_price\ntunable hut_level", code),
                         ["key sped of data/global_config.xml is read by no code"])

    def test_holds_the_tunables_to_what_their_readers_take(self):
        self.drop_the_tables()
        self.write("data/global_config.xml", """<config><i key="speed" value="2x"/><i key="gp_speed" value="3"/>
            <i key="lives" value="20"/><i key="gp_lives" value="2O"/><i key="hard" value="1"/>
            <i key="open" value="true"/><i key="either" value="1"/><i key="opens_at" value="12:00"/></config>""")
        self.build()
        code = """constexpr char kTunables[] = "data/global_config.xml";
            void read(const GlobalConfigAdapter& config) {
                config.getFloatValue("speed");
                config.getIntValue("lives");
                config.getBoolValue("hard");
                config.getBoolValue("open");
                config.getBoolValue("either");
                config.getIntValue("either");
                config.getStringValue("opens_at");
            }"""
        # The build gives "hard" a twin for Google Play, with the same value.
        self.assertEqual(self.check("", code), ["key gp_hard of data/global_config.xml is 1, not true or false",
                                                "key gp_lives of data/global_config.xml is 2O, not a number",
                                                "key hard of data/global_config.xml is 1, not true or false",
                                                "key speed of data/global_config.xml is 2x, not a number"])

    def test_holds_the_talents_to_their_levels_and_trees(self):
        self.drop_the_tables()
        self.write("data/talent.xml", """<talent><spell>
            <node max_level="2"><title>max_life</title><cost>0,5</cost><value1>3</value1><parents/></node>
            <node max_level="1"><title>intense_flames</title><cost>0,5</cost><value1>4,5</value1><value2>0,80</value2>
                <parents><i name="power_shot"/></parents></node>
            <node max_level="1"><title>max_mana</title><cost>0,5</cost><value1>1,2,3</value1>
                <parents><i name="max_life"/></parents></node>
            </spell><tower><node max_level="1"><title>power_shot</title><cost>0,1</cost><value1>8</value1></node>
            </tower></talent>""")
        self.build()
        self.assertEqual(self.check("", ""), ["talent intense_flames follows power_shot of another tree",
                                              "talent intense_flames starts with no value2",
                                              "talent max_life has not one price for each level",
                                              "talent max_life starts with no value1",
                                              "talent max_mana has neither one value1 nor one for each level"])

    def test_holds_the_chains_levels_daily_bonus_and_daily_tasks(self):
        self.drop_the_tables()
        self.write("data/mission.xml", """<resources>
            <mission name="normal" latestLevelKey="latest_normal"><parent><i name="" request="0"/></parent></mission>
            <mission name="hard" latestLevelKey="latest_hard"/><mission name="task"><parent><i/></parent></mission>
            </resources>""")
        for path, level in (("levels/level1_2", "<mission/>"), ("levels_hard/level5_1", "<totalLife>9</totalLife>"),
                            ("levels_mission/level1", ""), ("levels_mission/level2", "<mission/>")):
            self.write(f"data/{path}.xml", f"<level><map>data/maps/m.xml</map>{level}</level>")
        sites = "<tower_locations><tower_location/></tower_locations>"
        self.write("data/maps/m.xml", f"<map><terrain>{'0' * 8640}</terrain>{sites}</map>")
        self.write("data/daily_bonus.xml", """<resources><day name="day1"><bonus p="1"/></day>
            <day name="day2"><bonus p="0.5"/><bonus p="0.4"/></day></resources>""")
        self.write("data/daily_task.xml", """<dailyTask><award><i blue="1"/><i prop="petEgg"/><i prop="freeze"/></award>
            <combination><combo><i/><i/><i/><i/></combo><combo><i/></combo></combination></dailyTask>""")
        self.build()
        self.assertEqual(self.check("", ""), ["a daily task awards the unknown prop freeze",
                                              "chain hard lacks its parent or its latestLevelKey",
                                              "chain task lacks its parent or its latestLevelKey",
                                              "daily tasks have fewer awards than the longest day",
                                              "data/levels/level1_2.xml has a mission in the tutorial",
                                              "data/levels_hard/level5_1.xml sets its own lives",
                                              "data/levels_mission/level1.xml has no mission",
                                              "the weights of day2 do not add up to 1"])

    def test_holds_sounds_and_skeletons_to_their_tables(self):
        self.drop_the_tables()
        self.write("sound/more.py", """
            from kit.synth import *
            sound("ui_twice", lambda r: noise(r, 0.1), tag="ui", variants=2)
            sound("boom", lambda r: noise(r, 0.1))
            """)
        self.build()
        atlas = (self.assets / "spine/effect.atlas").read_text()
        region = re.search(r"<key>(zap/[^<]*)</key>", atlas)[1]
        (self.assets / "spine/effect.atlas").write_text(atlas.replace(f"<key>{region}<", "<key>elsewhere<"))
        for path in ("loose", "film"):
            (self.assets / f"spine/{path}.json").write_text((self.assets / "spine/effect/json/zap.json").read_text())
        code = 'constexpr char kFilm[] = "spine/film.json"; void f() { make(kFilm, "spine/effect.atlas"); }'
        self.assertEqual(self.check("menu-sound ui_tick boom ui_tock", code), [
            "menu sound boom is not one forced file", "menu sound ui_twice is not one forced file",
            f"skeleton spine/effect/json/zap.json draws {region}, which spine/effect.atlas lacks",
            f"skeleton spine/film.json draws {region}, which spine/effect.atlas lacks",
            "skeleton spine/loose.json has no atlas of its folder", "sound ui_tock is missing"])

    def test_finds_the_tunables_that_the_code_reads(self):
        self.drop_the_tables()
        self.write("data/global_config.xml", '<config><i key="side" value="1"/><i key="speed" value="2"/></config>')
        self.build()
        config = self.assets / "data/global_config.xml"
        config.write_text(self.deciphered("data/global_config.xml").replace('key="gp_speed"', 'key="speeds"'))
        subprocess.run([PACKER, "encipher", config], check=True)
        needs = "callee Config::get: channel-tunable\n    Raw::get: tunable\nchannel-tunable {side,top}"
        code = """int amount(const std::string& key) { return Config::getInstance()->get(key); }
            void f() { Raw::getInstance()->get("side"); amount("speed"); amount("gone"); raw.get("other"); }"""
        self.assertEqual(self.check(needs, code), ["tunable gone is missing", "tunable speed has no gp_ twin",
                                                   "tunable top is missing"])

    def test_holds_the_sizes_of_pictures_and_the_values_of_tunables_and_tables(self):
        self.drop_the_tables()
        self.write("data/global_config.xml", '<config><i key="cd" value="0"/><i key="open" value="true"/></config>')
        self.write("art/wide.py", """
            from kit import *
            picture("images/wide.png", (30, 12), lambda c: c.box(0, 0, 30, 12).fill(GOLD))
            picture("images/dense.png", (30, 12), lambda c: c.box(0, 0, 30, 12).fill(GOLD), density=1)
            """)
        self.build()
        needs = ("size dot.png: W=10 H>=10 H<=10\n    images/{wide,dense}.png: W=30 H=12\n"
                 "    images/wide.png: W>=31 H<=11\n    gone.png: W=1\ntunable cd: >0\n    open: =true\n    open: =false\n"
                 "value {sizes@side}: >=6 <=6\n    {sizes@side}: >6")
        self.assertEqual(self.check(needs, ""), [
            "a value of {sizes@side} is 6, not >6", "picture gone.png is missing", "picture images/wide.png is 30x12, not H<=11",
            "picture images/wide.png is 30x12, not W>=31", "tunable cd is 0, not >0", "tunable open is true, not =false"])

    def test_follows_a_key_into_the_helper_that_the_caller_includes(self):
        self.drop_the_tables()
        self.build()
        self.write("code/hints/Hint.h", "std::string text(const std::string& key);")
        self.write("code/hints/Hint.cpp", 'std::string text(const std::string& key) { return show(key); }')
        self.write("code/font/Font.cpp", "std::string_view text(const std::string& key) const { return find(key); }")
        self.write("code/font/Glyphs.cpp", '#include "font/Font.h"\nvoid f() { text("char"); }')
        code = '#include "hints/Hint.h"\nvoid g() { text("nope"); }'
        self.assertEqual(self.check("callee show: text", code), ["text nope is missing"])

    def test_finds_what_is_named_and_missing(self):
        self.drop_the_tables()
        self.build()
        callees = "callee play: sound\n    say: format\n"
        holders = callees + "    show: text\nholder descKey: text\n"
        for needs, code, problems in (
                ("frames blink\nskeleton zap: !keyFrame bone=bolt\nfile blink_{0..2}.png\ntext score: %d %d", "", []),
                ("frames zap\nskeleton blink", "", ["frame animation zap is missing", "skeleton blink is missing"]),
                ("skeleton zap: animation!{keyFrame,end}", "", ["skeleton zap lacks animation!end"]),
                ("file {sizes@side}{,_d}.png", "", ["file 6.png is missing", "file 6_d.png is missing"]),
                ("text score: %d %s", "", ["text score has other conversions than its caller passes"]),
                ("", 'f("dot.png", n + "1.png", "a%d.png", \'"\'); // "old.png"\ng({"new.png"});',
                 ["file new.png is missing"]),
                (callees, 'f(); play("ui_tick"); play("atk_" + name); play("ui_tock");', ["sound ui_tock is missing"]),
                (callees, 'f(); say("score", min(a, b), c);', []),
                (callees, 'f(); say("score", min(a, b));',
                 ["text score has more conversions than it is given values"]),
                # The kinds of the values, told from the code's declarations.
                (callees, 'int n = 2; long g(); say("score", n, static_cast<int>(x) / 2); say("score", g(), \'a\');', []),
                (callees, 'void f(float x) { say("score", x, 1); }',
                 ["text score has other conversions than its caller passes"]),
                (callees, 'say("score", 3, b ? "many" : "few");',
                 ["text score has other conversions than its caller passes"]),
                (callees, 'struct S { QVValue<float> price; }; say("score", 1, s.price);',
                 ["text score has other conversions than its caller passes"]),
                # Keys kept before they are shown: in a field, a parameter, a constant or a table, or numbered.
                (holders, 'award.descKey = blue ? "yes" : "nope";', ["text nope is missing"]),
                (holders, 'void send(int n, const char* descKey); void g() { send(1, "yes"); send(2, "nay"); }',
                 ["text nay is missing"]),
                (holders, 'constexpr char kTitle[] = "nope"; void g() { show(kTitle); }', ["text nope is missing"]),
                (holders, 'const char* kTitles[] = {"yes", "nope"}; void g(int i) { show(kTitles[i]); }',
                 ["text nope is missing"]),
                (holders, 'show(format("yes_%d", i)); show("tip_" + std::to_string(i));',
                 ["no text is numbered as tip_%d", "no text is numbered as yes_%d"]),
                (holders, 'Label* title(int n, const std::string& key) { return show(key); } void g() { title(1, "nope"); }',
                 ["text nope is missing"]),
                (holders, 'void g() { const auto line = [&](const std::string& key, int y) { show(key); }; line("nope", 2); }',
                 ["text nope is missing"]),
                (holders, 'void tab(const char* descKey); void g() { const auto tab = [](int) {}; tab("nope"); }', [])):
            with self.subTest(needs=needs, code=code):
                self.assertEqual(self.check(needs, code), problems)

        self.write("data/units.xml", """<units><e><animations>
            <spine json="spine/effect/json/zap.json" atlas="spine/role.atlas"/>
            <attack animationKey="animation"/><die animationKey="die"/><walk animationKey="blink"/></animations></e></units>""")
        self.write("texts/de/words.xml", '<resources><string name="score">%s</string></resources>')
        self.build()
        font = self.assets / "fonts/seravek_24_content_cn.fnt"
        font.write_text(re.sub(f"char id={ord('是')} .*\n", "", font.read_text()))
        self.assertEqual(self.check("callee say: format\nskeleton zap: bone=arm skin=lv1", 'say("score", 1, 2);'),
                         ["font fonts/seravek_24_content_cn.fnt lacks letters of its language",
                          "frame animation blink hides the skeleton animation of that name",
                          "skeleton spine/effect/json/zap.json is read with spine/effect.atlas, not spine/role.atlas",
                          "skeleton spine/effect/json/zap.json lacks die",
                          "skeleton zap lacks bone=arm", "skeleton zap lacks skin=lv1",
                          "text score of de has other conversions than its caller passes",
                          "text score of de has other conversions than the English one"])


class Art(unittest.TestCase):
    # The game's name is the same in every language.
    MARK = {"Fenbrook"}

    def test_paints_no_word_of_its_own(self):
        """Words come from the texts, in the player's language; a literal word would be English everywhere."""
        painted = []
        sources = (path for folder in ("art", "maps", "levels", "kit") for path in (CONTENT / folder).rglob("*.py"))
        for path in sorted(sources):
            for call in ast.walk(ast.parse(path.read_text())):
                if not (isinstance(call, ast.Call) and call.args and isinstance(call.func, ast.Attribute)
                        and call.func.attr in ("text", "letters")):
                    continue
                pieces = call.args[0].values if isinstance(call.args[0], ast.JoinedStr) else [call.args[0]]
                for piece in pieces:
                    if isinstance(piece, ast.Constant) and isinstance(piece.value, str) and piece.value not in self.MARK \
                            and re.search(r"[^\W\d_]{2}", piece.value):
                        painted.append(f"{path.relative_to(CONTENT)}:{call.lineno}: {piece.value}")
        self.assertEqual(painted, [])


if __name__ == "__main__":
    unittest.main()
