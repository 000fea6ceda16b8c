/*
 * Checks which copy of an enciphered data file the game reads and what happens when a copy is
 * damaged. Packaged files lie in a scratch folder and downloads in its saves folder, which is the
 * writable path; both are loaded by the same relative path, and the contents tell which one was
 * taken. A damaged download gives way to the packaged table, while a damaged packaged table is
 * recorded and told to the player. String tables, the choice of language and audio events are
 * tested on the same fixture.
 */
#include "app/BuildConfig.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Platform.h"
#include "framework/AudioMgr.h"
#include "framework/AudioResConfig.h"
#include "framework/BuildSettings.h"
#include "framework/KslPrefs.h"
#include "framework/Log.h"
#include "framework/ResourceUtil.h"
#include "framework/StringTunables.h"
#include "framework/Xml.h"
#include "support/FakeJava.h"
#include "support/ScratchAssets.h"
#include "support/SmallDisk.h"

using namespace corvane;
using namespace testing;

namespace {

class DataFiles : public ScratchAssets {
protected:
    // The key has to be set before writeData can encipher, and the saves folder has to exist
    // before it becomes the writable path.
    DataFiles() {
        ResourceEncryptUtil::setEncryptKey(BuildSettings::resourceKey());
        std::filesystem::create_directory(folder_ / "saves");
        engine::files::setWritablePath(folder_ / "saves");
    }

    // Writes the text as the game expects to find it, enciphered. Tests that need a file the game
    // cannot decipher call writeFile instead.
    void writeData(const std::string& name, std::string_view text) const {
        writeFile(name, ResourceEncryptUtil::encrypt(text).value());
    }
};

TEST_F(DataFiles, ADownloadedCopyCountsOnlyWithinTheDataFolder) {
    for (const std::string name : {"data/a.xml", "spine/a.json"}) {
        writeData(name, "packaged");
        writeData("saves/" + name, "downloaded");
    }
    writeData("data/b.xml", "packaged");
    writeFile("data/plain.xml", "<not enciphered/>");
    EXPECT_EQ(ResourceUtil::loadFile("data/a.xml"), "downloaded");
    EXPECT_EQ(ResourceUtil::loadFile("data/b.xml"), "packaged");
    // The spine file was downloaded as well, but lies outside data/, so the packaged copy is still
    // the one that is read.
    EXPECT_EQ(ResourceUtil::loadFile("spine/a.json"), "packaged");
    EXPECT_FALSE(ResourceUtil::loadFile("data/plain.xml"));
    EXPECT_FALSE(ResourceUtil::loadFile("data/absent.xml"));
}

/// The first half of a table as it was written.
std::string cutInHalf(std::string_view text) {
    // The cut is made after enciphering, so such a file already fails to decipher and never
    // reaches the XML parser.
    const std::string whole = ResourceEncryptUtil::encrypt(text).value();
    return whole.substr(0, whole.size() / 2);
}

constexpr char kEnemies[] =
    R"(<enemies><e name="orc" hp="40"/><e name="wolf" hp="25"/><e name="imp" hp="12"/></enemies>)";

TEST_F(DataFiles, APackagedTableThatCannotBeReadIsDamagedAndNamed) {
    writeFile("data/enemies.xml", cutInHalf(kEnemies));
    // Deciphers correctly but leaves its h element open, which gives the third kind of damage:
    // text that is not well-formed XML.
    writeData("data/heroes.xml", "<heroes><h name=\"a\"></heroes>");
    writeData("data/plain.xml", "");
    writeFile("data/empty.xml", "");
    writeData("data/towers.xml", "<towers/>");
    EXPECT_FALSE(xml::load("data/enemies.xml"));
    EXPECT_FALSE(xml::load("data/heroes.xml"));
    EXPECT_TRUE(xml::load("data/towers.xml"));
    EXPECT_FALSE(ResourceUtil::loadFile("data/empty.xml"));
    // A file that does not exist is not damaged, so it is missing from the list below.
    EXPECT_FALSE(ResourceUtil::loadFile("data/absent.xml"));
    // The list is sorted by name, not by the order of loading, in which enemies.xml came first and
    // empty.xml after it.
    EXPECT_THAT(ResourceUtil::getDamagedFiles(),
                ElementsAre("data/empty.xml (it is empty)", "data/enemies.xml (it cannot be deciphered)",
                            "data/heroes.xml (it is not well-formed XML)"));
    EXPECT_THAT(missing_, Contains("table data/enemies.xml (damaged: it cannot be deciphered)"));
    EXPECT_THAT(log_, Contains("The game's data/enemies.xml is damaged: it cannot be deciphered"));
}

TEST_F(DataFiles, ADamagedDownloadGivesWayToThePackagedTableAndIsSetAside) {
    writeData("data/enemies.xml", kEnemies);
    writeFile("saves/data/enemies.xml", cutInHalf(kEnemies));
    writeData("data/heroes.xml", "<heroes/>");
    writeData("saves/data/heroes.xml", "<heroes><h>");
    EXPECT_EQ(xml::load("data/enemies.xml").children("e").size(), 3);
    EXPECT_EQ(xml::load("data/heroes.xml").name(), "heroes");
    for (const char* name : {"enemies", "heroes"}) {
        const auto downloaded = folder_ / "saves/data" / (std::string(name) + ".xml");
        EXPECT_FALSE(std::filesystem::exists(downloaded)) << name;
    }
    // The damaged download is renamed, not deleted, and keeps its bytes.
    EXPECT_EQ(engine::files::read(folder_ / "saves/data/enemies.xml.damaged"), cutInHalf(kEnemies));
    EXPECT_THAT(ResourceUtil::getDamagedFiles(), IsEmpty());
    EXPECT_THAT(missing_, IsEmpty());
    // The packaged tables have stood in for both downloads, so there is no damage to tell the
    // player of.
    EXPECT_FALSE(ResourceUtil::tellOfDamage());
}

TEST_F(DataFiles, ADamagedDownloadWithdrawsTheOthersOfItsUpdateAndKeepsEachOneSetAside) {
    int withdrawals = 0;
    // The listener holds a reference to a local counter, which is why it is taken off again at the
    // end of the test.
    ResourceUtil::setWithdrawalListener([&withdrawals] { ++withdrawals; });
    writeData("data/enemies.xml", kEnemies);
    writeData("data/towers.xml", "<towers/>");
    const std::string damages[] = {cutInHalf(kEnemies), "not enciphered"};
    // Each round brings a fresh update of three files, of which only enemies.xml is damaged. The
    // whole update has to go, even level1.xml, which is not loaded at all, so that tables of two
    // versions are not mixed.
    for (int round = 0; const std::string& damage : damages) {
        SCOPED_TRACE(round);
        writeFile("saves/data/enemies.xml", damage);
        writeData("saves/data/towers.xml", "<towers><t name=\"newer\"/></towers>");
        writeData("saves/data/levels/level1.xml", "<level/>");
        EXPECT_EQ(xml::load("data/enemies.xml").children("e").size(), 3);
        // Raises the round as it compares: one withdrawal after the first update and two after the
        // second, however many files each of them held.
        EXPECT_EQ(++round, withdrawals);
        EXPECT_THAT(xml::load("data/towers.xml").children("t"), IsEmpty()) << "the packaged table, of the same version";
        EXPECT_FALSE(std::filesystem::exists(folder_ / "saves/data/levels/level1.xml"));
    }
    EXPECT_EQ(engine::files::read(folder_ / "saves/data/enemies.xml.damaged"), damages[0]);
    // The second damaged copy gets a number because the first one still holds the plain name.
    EXPECT_EQ(engine::files::read(folder_ / "saves/data/enemies.xml.damaged2"), damages[1]);
    ResourceUtil::setWithdrawalListener({});
}

TEST_F(DataFiles, DownloadsThatCannotBeRemovedAreNamedAsStillInUse) {
    // Mounted over the saves folder before the downloads are written, so that they lie on the
    // small disk and can be made read-only without touching the packaged files.
    SmallDisk disk(folder_ / "saves", 64 * 1024);
    if (!disk.isMounted()) GTEST_SKIP() << disk.getProblem();
    writeData("data/enemies.xml", kEnemies);
    writeData("data/towers.xml", "<towers/>");
    writeFile("saves/data/enemies.xml", cutInHalf(kEnemies));
    writeData("saves/data/towers.xml", "<towers><t name=\"newer\"/></towers>");
    ASSERT_TRUE(disk.setReadOnly(true));
    // The damaged download can be neither renamed nor removed, yet its packaged table is read all
    // the same.
    EXPECT_EQ(xml::load("data/enemies.xml").children("e").size(), 3);
    EXPECT_THAT(xml::load("data/towers.xml").children("t"), SizeIs(1)) << "the download is still there";
    EXPECT_THAT(log_, Not(Contains(HasSubstr("goes back to its own tables"))));
    EXPECT_THAT(log_, Contains(AllOf(HasSubstr("could not be moved or removed"),
                                     EndsWith("stay in use: data/towers.xml (Read-only file system)"))))
        << "the damaged one is not read, so it is not named among them";
    ASSERT_TRUE(disk.setReadOnly(false));
}

TEST_F(DataFiles, APackagedTableInTheSaveFolderItselfIsNoDownloadToSetAside) {
    // Packaged and downloaded paths are now the same file. Setting it aside as a bad download
    // would take away the game's only copy.
    engine::files::setWritablePath(folder_);
    writeFile("data/enemies.xml", cutInHalf(kEnemies));
    EXPECT_FALSE(xml::load("data/enemies.xml"));
    EXPECT_TRUE(std::filesystem::exists(folder_ / "data/enemies.xml"));
    EXPECT_THAT(ResourceUtil::getDamagedFiles(), ElementsAre("data/enemies.xml (it cannot be deciphered)"));
}

TEST_F(DataFiles, ThePlayerIsToldWhichFilesAreDamaged) {
    std::vector<std::pair<std::string, std::string>> shown;
    engine::platform::setMessageBox(
        [&](const std::string& text, const std::string& title) { shown.emplace_back(title, text); });
    writeData("data/strings_pt.xml", R"(<resources><string name="ui_damaged_files_title">Broken</string>
        <string name="ui_damaged_files">Damaged: %s.</string></resources>)");
    StringTunables::reload("pt");
    writeFile("data/enemies.xml", cutInHalf(kEnemies));
    writeFile("data/towers.xml", cutInHalf("<towers><t name=\"bunker\"/></towers>"));
    xml::load("data/enemies.xml");
    xml::load("data/towers.xml");
    EXPECT_TRUE(ResourceUtil::tellOfDamage());
    writeFile("data/strings_ru.xml", cutInHalf("<resources/>"));
    // The new language's own table is the damaged one, so the second message cannot take its words
    // from it and appears under the title Damaged files.
    StringTunables::reload("ru");
    EXPECT_TRUE(ResourceUtil::tellOfDamage());
    // Removes the callback before the list it refers to goes out of scope.
    engine::platform::setMessageBox(nullptr);
    EXPECT_THAT(shown, ElementsAre(Pair("Broken", "Damaged: data/enemies.xml, data/towers.xml."),
                                   Pair("Damaged files", HasSubstr("data/strings_ru.xml"))));
}

TEST_F(DataFiles, TheFirstEntryOfATextWinsAndALanguageReplacesTheWholeTable) {
    writeData("data/strings_us.xml", R"(<resources><string name="wave" scale="0.8">Wave %d%n</string>
        <string name="wave">Second</string><string name="only_us" scale="-1">Yes</string><string>Nameless</string></resources>)");
    writeData("data/strings_de.xml", R"(<resources><string name="wave">Welle</string></resources>)");
    StringTunables::reload("us");
    // The spare argument 4 is ignored and %n is left in the text as it stands.
    EXPECT_EQ(StringTunables::format("wave", 3, 4), "Wave 3%n");
    EXPECT_EQ(StringTunables::getStringScale("wave"), 0.8f);
    // A scale of -1 is not usable and reads as 1.
    EXPECT_EQ(StringTunables::getStringScale("only_us"), 1);
    StringTunables::reload("de");
    EXPECT_EQ(StringTunables::getString("wave"), "Welle");
    // A text missing from the new table gives back its key. Nothing remains of the table that was
    // loaded before.
    EXPECT_EQ(StringTunables::getString("only_us"), "only_us");
    EXPECT_EQ(StringTunables::getBMFontPath(FntName::Title), "fonts/seravek_36_title_de.fnt");
}

// One row of the language table: the channel, the language the device reports, the language saved
// before, and the one that is saved after loading.
struct LocaleCase {
    const char *channel, *device, *saved, *settled;
};
// GoogleTest finds this by its name and uses it to print the row in messages instead of the raw
// bytes.
void PrintTo(const LocaleCase& c, std::ostream* out) { *out << c.channel << '_' << c.device << '_' << c.saved; }

class Locale : public DataFiles, public WithParamInterface<LocaleCase> {};

TEST_P(Locale, FollowsTheSaveTheChannelAndTheDevice) {
    // All three inputs are in place before load(), which settles the language and stores it.
    FakeJava::install()->answers["getLocale"] = GetParam().device;
    BuildConfig::getInstance()->setChannelId(GetParam().channel);
    KslPrefs::setLocale(GetParam().saved);
    StringTunables::load();
    EXPECT_EQ(KslPrefs::getLocale(), GetParam().settled);
}

// With nothing saved, googleplay turns the device's cn into cht and es into sp, and falls back to
// us for fr. A saved pt is kept there, but a saved cn is not, and the device's ru then ends at us.
// The channel 360 gives cn even on a ru device.
INSTANTIATE_TEST_SUITE_P(Cases, Locale,
                         Values(LocaleCase{"googleplay", "cn", "", "cht"}, LocaleCase{"googleplay", "es", "", "sp"},
                                LocaleCase{"googleplay", "fr", "", "us"}, LocaleCase{"googleplay", "ru", "cn", "us"},
                                LocaleCase{"googleplay", "ru", "pt", "pt"}, LocaleCase{"360", "ru", "", "cn"}));

class AudioEvents : public DataFiles {
protected:
    AudioEvents() {
        writeData("data/audio.xml", R"(<table>
            <audios><a file="a" duration="0.5"/><a file="b"/><a file="song" bgm="true"/></audios>
            <events><e name="a"/><e name="forced" audio="a" force="1"/><e name="music" audio="song" bgm="true" loop="true"/>
                <e name="any"><effect>a</effect><effect>b</effect></e>
                <e name="one" unique="true"><effect>a</effect><effect>b</effect></e></events></table>)");
        AudioResConfig::getInstance()->loadWithFile("data/audio.xml");
        // play() learns what sounded from the log, so logging has to be on while these tests run.
        setCVLogEnable(true);
    }
    ~AudioEvents() override { setCVLogEnable(false); }

    /// The files that sound when the events are played.
    std::string play(const std::vector<std::string>& events) {
        // Has to match the wording of the log line in AudioMgr: if that changes, play() finds
        // nothing and returns an empty text.
        constexpr std::string_view kPlayed = "AudioMgr::playEffect --> ";
        log_.clear();
        for (const std::string& event : events) audio_.playEffect(event);
        std::string files;
        for (const std::string& line : log_) {
            if (line.starts_with(kPlayed)) files += line.substr(kPlayed.size());
        }
        return files;
    }

    AudioMgr& audio_ = *AudioMgr::getInstance();
};

TEST_F(AudioEvents, AnEffectWaitsOutItsIntervalUnlessForced) {
    // The second a falls within the interval of 0.5 seconds and is dropped, while forced plays the
    // same file regardless. The music event and the unknown name add no effect.
    EXPECT_EQ(play({"a", "a", "forced", "music", "unknown"}), "aa");
    audio_.update(0.4f);
    EXPECT_EQ(play({"a"}), "");
    // 0.4 + 0.2 seconds exceed the interval of 0.5, so the effect sounds again.
    audio_.update(0.2f);
    EXPECT_EQ(play({"a"}), "a");
}

TEST_F(AudioEvents, VariantsTakeTurnsOrSoundAlone) {
    // Which variant comes first is left open. The second play takes the other one, and the third
    // finds neither free.
    EXPECT_THAT(play({"any", "any", "any"}), AnyOf("ab", "ba"));
    audio_.reset();
    // With unique set, the variant that sounds also blocks the other one, so two plays give one
    // sound.
    EXPECT_THAT(play({"one", "one"}), AnyOf("a", "b"));
}

TEST_F(AudioEvents, ThePlayersSwitchesSilenceAndRestart) {
    const auto playsMusic = Contains("AudioMgr::playBGM --> song, loop = 1");
    audio_.setSEOn(false);
    EXPECT_EQ(play({"forced", "any"}), "");
    audio_.setBGMOn(false);
    // The music chosen while the switch is off is remembered, and starting it is left to the
    // switch below.
    audio_.switchBGM("music");
    EXPECT_THAT(log_, Not(playsMusic));
    audio_.setBGMOn(true);
    EXPECT_THAT(log_, playsMusic);
}

} // namespace
