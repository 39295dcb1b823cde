#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/core_fixture.h"
#include "common/failing_disk.h"
#include "common/separators.h"
#include "core/base/file_io.h"
#include "core/base/handler_guard.h"
#include "core/base/operation_error.h"
#include "core/i18n/catalogue.h"
#include "core/live/game_record.h"
#include "core/live/live_ledger.h"
#include "core/live/record_folder.h"
#include "sheet_text.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;
using testing::AllInputs;
using testing::CoreScene;
using testing::Inputs;
using testing::Status;
using testing::Totals;

constexpr const char* kExample =
    "1.85;3.40;4.20;\n"
    "2.00;;;10;;;;;\n"
    ";;;;;3.5;;20;\n";

// The live window as the core sees it: a program folder, the prompter, and the
// ledger over them, with the user's actions spelled out as the window makes
// them, each behind the window's error edge.
struct LedgerScene {
    explicit LedgerScene(char separator = '.')
        : scene(separator),
          ledger(scene.services, catalogue, RecordFolderPath(scene.folder.Path())) {}

    std::string Path(const std::string& name) const {
        return scene.folder / (std::string(kRecordFolderName) + "/" + name);
    }
    void WriteRecord(const std::string& name, const std::string& bytes) const {
        scene.folder.Write(std::string(kRecordFolderName) + "/" + name, bytes);
    }
    std::string ReadRecord(const std::string& name) const {
        return scene.folder.Read(std::string(kRecordFolderName) + "/" + name);
    }
    std::vector<std::string> FolderFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(scene.folder / kRecordFolderName)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    std::vector<std::string> Listed() const {
        const TextGrid& list = ledger.Page().game_list;
        std::vector<std::string> names;
        for (int r = 1; r < list.RowCount(); ++r) {
            names.push_back(list.Cell(0, r));
        }
        return names;
    }
    template <typename Event>
    void Guarded(Event&& event) {
        RunGuarded(scene.prompter, std::forward<Event>(event));
    }
    void Open() { ledger.Open(); }
    bool Create(const LocalDateTime& date, const std::string& time, const std::string& name) {
        bool created = false;
        Guarded([&] { created = ledger.CreateGame(date, time, name); });
        return created;
    }
    void Select(const std::string& name) {
        RunEachGuarded(scene.prompter, ledger.LoadGame(ledger.RowOf(name)));
    }

    // Typing a text into a cell and leaving it.
    void Type(int col, int row, const std::string& text) {
        TextGrid& grid = ledger.Page().positions;
        const std::string before = grid.Cell(col, row);
        grid.SetCell(col, row, text);
        Guarded([&] { ledger.CheckSheetEntry(col, row, before); });
        Guarded([&] { ledger.SheetEditEnded(); });
    }
    void TypeOdds(TextBox LivePage::*box, const std::string& text) {
        (ledger.Page().*box).text = text;
        RunEachGuarded(scene.prompter, ledger.CurrentOddsChanged());
    }
    std::string Probabilities() const {
        const CurrentOddsPanel& p = ledger.Page();
        return p.probability_1.text + "|" + p.probability_x.text + "|" + p.probability_2.text +
               " " + p.bookmaker_cut.text;
    }

    CoreScene scene;
    Catalogue catalogue;
    LiveLedger ledger;
};

// A record of `count` buy rows.
std::string ManyRows(std::size_t count) {
    std::string bytes = "\r\n";
    for (std::size_t i = 0; i < count; ++i) {
        bytes += "2;;;1;\n";
    }
    return bytes;
}

TEST(GameList, OpeningCreatesTheMissingFolder) {
    LedgerScene w;
    w.Open();
    const TextGrid& list = w.ledger.Page().game_list;
    EXPECT_TRUE(fs::is_directory(w.scene.folder / kRecordFolderName));
    EXPECT_EQ(list.RowCount(), 1);
    EXPECT_EQ(list.Cell(0, 0), "List of Live Games");
    EXPECT_EQ(list.FixedRows(), 1);
    EXPECT_EQ(w.ledger.ListRow(), 0);
}

TEST(GameList, AFolderThatCannotBeMadeKeepsTheWindowShut) {
    LedgerScene w;
    w.scene.folder.Write(kRecordFolderName, "a file in the way");
    try {
        w.ledger.Open();
        ADD_FAILURE() << "opened";
    } catch (const OperationError& e) {
        EXPECT_EQ(e.what(), FileErrorText(EEXIST, FileAction::kCreate));
    }
}

TEST(GameList, AnEmptyFolderHasNothingToDeleteAndSavesNothing) {
    LedgerScene w;
    w.Open();
    // No game loaded: Delete has nothing to ask about, and says to open one.
    w.scene.prompter.ExpectMessage(live_captions::kOpenGameFirst.fallback);
    w.ledger.DeleteGame();
    EXPECT_TRUE(fs::is_directory(w.scene.folder / kRecordFolderName));

    // No game loaded: the sheet still calculates and keeps what was typed.
    w.scene.prompter.ExpectMessage(kCreateFirstMessage, 2);
    w.Type(0, 2, "1.85");
    w.Type(3, 2, "10");
    EXPECT_EQ(AllInputs(w.ledger.Page()), "1.85|||10\n\n");
    EXPECT_EQ(Status(w.ledger.Page(), 2), "18.5|-10|-10");
    EXPECT_TRUE(w.FolderFiles().empty());
}

TEST(GameList, CreatedGamesAreListedByStampAndNotLoaded) {
    LedgerScene w;
    w.Open();
    ASSERT_TRUE(w.Create({2008, 3, 15}, "20:45", "Home - Away"));
    // A game with no name can no longer be made, but one made before is kept.
    w.WriteRecord("2008_03_15;09-30;.lvo", "");
    ASSERT_TRUE(w.Create({2008, 3, 16}, "00:05", "b"));
    ASSERT_TRUE(w.Create({2008, 3, 16}, "00:05", "A"));
    w.ledger.FillGameList();

    EXPECT_EQ(w.Listed(),
              (std::vector<std::string>{"2008_03_15;09-30;.lvo", "2008_03_15;20-45;Home - Away.lvo",
                                        "2008_03_16;00-05;A.lvo", "2008_03_16;00-05;b.lvo"}));
    EXPECT_EQ(w.ReadRecord("2008_03_15;20-45;Home - Away.lvo"), "");
    EXPECT_EQ(w.ledger.CurrentGameFile(), "");
    EXPECT_EQ(w.ledger.ListRow(), 0);

    // The game made with no name loads like any other.
    w.Select("2008_03_15;09-30;.lvo");
    EXPECT_EQ(w.ledger.CurrentGameFile(), w.Path("2008_03_15;09-30;.lvo"));
}

TEST(GameList, AnExistingGameIsNeverEmptied) {
    LedgerScene w;
    w.Open();
    w.WriteRecord("2008_03_15;20-45;Home - Away.lvo", kExample);
    w.scene.prompter.ExpectMessage(kGameExistsMessage);
    EXPECT_FALSE(w.Create({2008, 3, 15}, "20:45", "Home - Away"));
    EXPECT_EQ(w.ReadRecord("2008_03_15;20-45;Home - Away.lvo"), kExample);
}

TEST(GameList, RefusedNamesAndTimesCreateNothing) {
    struct Case {
        const char* time;
        std::string name;
        const char* error;
    };
    // clang-format off
    const Case cases[] = {
        {"20:45", "../escape",              "Invalid filename"},
        {"20:45", "a/b",                    "Invalid filename"},
        {"20:45", "..\\escape",             "Invalid filename"},
        {"20:45", "/tmp/orvanta-escape",    "Invalid filename"},
        {"20:45", std::string("cut\0x", 5), "Invalid filename"},
        {"20:45", std::string(300, 'n'),    "Invalid filename"},  // longer than a name may be
        {"25:00", "Home",                   "'25:00' is not a valid time"},
        {"12:3_", "Home",                   kTimeIncompleteText},
    };
    // clang-format on
    for (const Case& c : cases) {
        LedgerScene w;
        w.Open();
        w.scene.prompter.ExpectError(c.error);
        EXPECT_FALSE(w.Create({2008, 3, 15}, c.time, c.name)) << c.name;
        EXPECT_TRUE(w.FolderFiles().empty()) << c.name;
        // Nothing beside the record folder either.
        int entries = 0;
        for (const auto& entry : fs::directory_iterator(w.scene.folder.Path())) {
            (void)entry;
            ++entries;
        }
        EXPECT_EQ(entries, 1) << c.name;
    }
}

// A name of nothing but blanks tells the game from no other of its minute:
// the dialog says so and stays open, and nothing is made.
TEST(GameList, ABlankNameIsRefusedWithAMessage) {
    for (const std::string name : {"", " ", "  \t ", "\xC2\xA0", "\r\n"}) {
        LedgerScene w;
        w.Open();
        w.scene.prompter.ExpectMessage("Give the match a name");
        EXPECT_FALSE(w.Create({2008, 3, 15}, "20:45", name)) << name;
        EXPECT_TRUE(w.FolderFiles().empty()) << name;
    }
    // Blanks around a name are part of it.
    LedgerScene w;
    w.Open();
    EXPECT_TRUE(w.Create({2008, 3, 15}, "20:45", " Home "));
    EXPECT_EQ(w.FolderFiles(), std::vector<std::string>{"2008_03_15;20-45; Home .lvo"});
    // The message in each language's words.
    w.scene.folder.Write(
        "Orvanta_GR.ini",
        ReadFileBytes(std::string(ORVANTA_RESOURCES_DIR) + "/Orvanta_GR.ini", 1 << 20));
    const Catalogue greek(w.scene.folder / "Orvanta_GR.ini");
    LiveLedger in_greek(w.scene.services, greek, RecordFolderPath(w.scene.folder.Path()));
    w.scene.prompter.ExpectMessage("Δώστε όνομα στον αγώνα");
    EXPECT_FALSE(in_greek.CreateGame({2008, 3, 15}, "20:45", ""));
}

// A list of one game loads it at once; the list taking the focus loads its
// current game unless that one is loaded already.
TEST(GameList, TheSoleGameAndTheFocusedRowLoad) {
    LedgerScene w;
    w.WriteRecord("a.lvo", kExample);
    w.Open();
    RunEachGuarded(w.scene.prompter, w.ledger.LoadSoleGame());
    EXPECT_EQ(w.ledger.CurrentGameFile(), w.Path("a.lvo"));
    EXPECT_EQ(w.ledger.Page().odds_1.text, "1.85");
    EXPECT_TRUE(w.ledger.LoadGameUnlessLoaded(1).empty());

    w.WriteRecord("b.lvo", "");
    w.ledger.FillGameList();
    EXPECT_TRUE(w.ledger.LoadSoleGame().empty());
    EXPECT_EQ(w.ledger.CurrentGameFile(), "");
    RunEachGuarded(w.scene.prompter, w.ledger.LoadGameUnlessLoaded(2));
    EXPECT_EQ(w.ledger.CurrentGameFile(), w.Path("b.lvo"));
    EXPECT_EQ(w.ledger.ListRow(), 2);
    for (int row : {0, 3, -1}) {
        EXPECT_TRUE(w.ledger.LoadGameUnlessLoaded(row).empty()) << row;
    }
    fs::remove(w.Path("a.lvo"));
    fs::remove(w.Path("b.lvo"));
    w.ledger.FillGameList();
    EXPECT_TRUE(w.ledger.LoadSoleGame().empty());
}

// The current row is the loaded game's, or none: a refill loads nothing, so
// it leaves no row current that could pass for a loaded game.
TEST(GameList, TheCurrentRowIsTheLoadedGamesOrNone) {
    LedgerScene w;
    for (const char* name : {"a.lvo", "b.lvo", "c.lvo", "d.lvo", "e.lvo"}) {
        w.WriteRecord(name, "1.5;2;3;\r\n");
    }
    w.Open();
    EXPECT_EQ(w.ledger.ListRow(), 0);
    w.Select("d.lvo");
    EXPECT_EQ(w.ledger.ListRow(), 4);
    EXPECT_EQ(w.ledger.Page().odds_1.text, "1.5");
    w.ledger.FillGameList();
    EXPECT_EQ(w.ledger.ListRow(), 0);
    EXPECT_EQ(w.ledger.CurrentGameFile(), "");
    EXPECT_EQ(w.ledger.Page().odds_1.text, "");  // nothing of the game before stays

    // A game made is the one loaded next.
    ASSERT_TRUE(w.Create({2008, 3, 16}, "00:05", "New"));
    w.ledger.FillGameList();
    for (const auto& part : w.ledger.LoadCreatedGame()) {
        part();
    }
    EXPECT_EQ(w.ledger.CurrentGameFile(), w.Path("2008_03_16;00-05;New.lvo"));
    EXPECT_EQ(w.Listed()[static_cast<std::size_t>(w.ledger.ListRow() - 1)],
              "2008_03_16;00-05;New.lvo");
}

TEST(GameList, DeletingRowThreeOfFiveLeavesNoGameLoaded) {
    LedgerScene w;
    for (const char* name : {"a.lvo", "b.lvo", "c.lvo", "d.lvo", "e.lvo"}) {
        w.WriteRecord(name, kExample);
    }
    w.Open();
    w.Select("c.lvo");

    w.scene.prompter.ExpectYesNo("Delete game ?", false);
    w.ledger.DeleteGame();
    EXPECT_EQ(w.FolderFiles().size(), 5u);
    EXPECT_EQ(w.ledger.CurrentGameFile(), w.Path("c.lvo"));

    w.scene.prompter.ExpectYesNo("Delete game ?", true);
    w.ledger.DeleteGame();
    EXPECT_EQ(w.FolderFiles(), (std::vector<std::string>{"a.lvo", "b.lvo", "d.lvo", "e.lvo"}));
    EXPECT_EQ(w.ledger.ListRow(), 0);
    EXPECT_EQ(w.ledger.CurrentGameFile(), "");
    EXPECT_EQ(AllInputs(w.ledger.Page()), "\n");
}

TEST(LoadGame, FillsTheSheetAndThePanelWithoutWriting) {
    LedgerScene w;
    w.WriteRecord("2008_03_15;20-45;Home - Away.lvo", kExample);
    w.Open();
    const auto written = fs::last_write_time(w.Path("2008_03_15;20-45;Home - Away.lvo"));
    w.Select("2008_03_15;20-45;Home - Away.lvo");

    const CurrentOddsPanel& odds = w.ledger.Page();
    EXPECT_EQ(odds.odds_1.text + "|" + odds.odds_x.text + "|" + odds.odds_2.text, "1.85|3.40|4.20");
    EXPECT_EQ(w.Probabilities(), "50.39|27.42|22.2 6.78");
    EXPECT_EQ(AllInputs(w.ledger.Page()), "2.00|||10\n|||||3.5||20\n\n");
    EXPECT_EQ(Status(w.ledger.Page(), 2), "20|-10|-10");
    EXPECT_EQ(Status(w.ledger.Page(), 3), "20|-70|20");
    EXPECT_EQ(Totals(w.ledger.Page()), "40|-80|10 10|-20|0 30|-60|10");
    EXPECT_TRUE(w.ledger.SaveEnabled());
    EXPECT_EQ(w.ledger.CurrentGameFile(), w.Path("2008_03_15;20-45;Home - Away.lvo"));

    // Still LF alone, still the same file: nothing was written.
    EXPECT_EQ(w.ReadRecord("2008_03_15;20-45;Home - Away.lvo"), kExample);
    EXPECT_EQ(fs::last_write_time(w.Path("2008_03_15;20-45;Home - Away.lvo")), written);
    EXPECT_EQ(w.FolderFiles().size(), 1u);
}

TEST(LoadGame, AFreshRecordGivesAnEmptyGameAndEmptiesThePanel) {
    LedgerScene w;
    w.WriteRecord("a.lvo", kExample);
    w.WriteRecord("b.lvo", "");
    w.Open();
    w.Select("a.lvo");
    w.Select("b.lvo");
    const CurrentOddsPanel& odds = w.ledger.Page();
    EXPECT_EQ(odds.odds_1.text + odds.odds_x.text + odds.odds_2.text, "");
    EXPECT_EQ(w.Probabilities(), "|| ");
    EXPECT_EQ(AllInputs(w.ledger.Page()), "\n");
    EXPECT_EQ(Totals(w.ledger.Page()), "0|0|0 0|0|0 0|0|0");
    EXPECT_EQ(w.ledger.CurrentGameFile(), w.Path("b.lvo"));
}

TEST(LoadGame, AForeignFileLoadsLikeARecord) {
    LedgerScene w;
    w.WriteRecord("notes.txt", "1;2;3;\r\nabc;;;x;\r\n");
    w.Open();
    // Its values are no numbers: each conversion says so.
    w.scene.prompter.ExpectMessage("Error Value", 5);
    w.Select("notes.txt");
    EXPECT_EQ(AllInputs(w.ledger.Page()), "abc|||x\n\n");
    EXPECT_EQ(w.ledger.CurrentGameFile(), w.Path("notes.txt"));
}

// Odds of 0 are no price: the panel says so in place of its figures, with no
// box, and the load goes on.
TEST(LoadGame, AZeroOddsIsSaidInThePanelAndTheLoadGoesOn) {
    LedgerScene w;
    w.WriteRecord("a.lvo", "0;3;4;\r\n2;;;10;;;;;\r\n");
    w.Open();
    w.Select("a.lvo");
    EXPECT_EQ(w.ledger.Page().probability_1.text, "");
    EXPECT_EQ(w.ledger.Page().method_parameter.text, live_captions::kOddsAboveOne.fallback);
    EXPECT_EQ(AllInputs(w.ledger.Page()), "2|||10\n\n");
    EXPECT_EQ(w.ledger.CurrentGameFile(), w.Path("a.lvo"));
    EXPECT_TRUE(w.ledger.SaveEnabled());
}

// The current odds speak through the panel; the sheet's recalculation says
// what it meets.
TEST(LoadGame, OnlyTheSheetSpeaksOfItsValues) {
    LedgerScene w;
    w.WriteRecord("a.lvo", "0;3;4;\r\nabc;;;x;\r\n");
    w.Open();
    w.scene.prompter.ExpectMessage("Error Value", 5);
    w.Select("a.lvo");
    EXPECT_EQ(w.ledger.CurrentGameFile(), w.Path("a.lvo"));
}

// A record edited by hand can hold figures whose status or book leaves the
// double range: each calculation stops with the overflow report, the load still
// binds the game, and no box or cell shows "INF".
TEST(LoadGame, FiguresBeyondTheRangeAreReportedNotShown) {
    LedgerScene w;
    const std::string tiny = "0." + std::string(306, '0') + "1";
    const std::string huge = "1" + std::string(200, '0');
    w.WriteRecord("a.lvo", tiny + ";3;4;\r\n2;;;10;;;;;\r\n" + huge + ";;;" + huge + ";\r\n");
    w.Open();
    // The current odds' book overflows: the panel says so; the sheet's
    // recalculation, the load's last part, reports its own.
    w.scene.prompter.ExpectError(kOverflow);
    w.Select("a.lvo");
    EXPECT_EQ(w.ledger.Page().bookmaker_cut.text, "");
    EXPECT_EQ(w.ledger.CurrentGameFile(), w.Path("a.lvo"));
    EXPECT_TRUE(w.ledger.SaveEnabled());
    EXPECT_EQ(w.Probabilities(), "|| ");
    EXPECT_EQ(Status(w.ledger.Page(), 2), "20|-10|-10");
    EXPECT_EQ(Status(w.ledger.Page(), 3), "||");
    EXPECT_EQ(Totals(w.ledger.Page()), "|| || ||");
}

TEST(LoadGame, AVanishedFileBindsNoGame) {
    LedgerScene w;
    w.WriteRecord("a.lvo", kExample);
    w.WriteRecord("b.lvo", kExample);
    w.Open();
    w.Select("a.lvo");
    fs::remove(w.Path("b.lvo"));
    w.scene.prompter.ExpectMessage(kRecordProblemMessage);
    w.Select("b.lvo");
    EXPECT_EQ(w.ledger.CurrentGameFile(), "");
    EXPECT_TRUE(w.ledger.SaveEnabled());
    EXPECT_EQ(AllInputs(w.ledger.Page()), "\n");

    w.scene.prompter.ExpectMessage(kCreateFirstMessage);
    w.Type(0, 2, "2");
    EXPECT_EQ(w.ReadRecord("a.lvo"), kExample);
}

TEST(LoadGame, OversizedRecordsAreRefusedButListed) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* error;
    };
    const Case cases[] = {
        {"over 1 MB", "1;2;3;\r\n" + std::string(kMaxRecordBytes, ';'), kRecordTooLargeText},
        {"too many rows", ManyRows(kMaxRecordRows + 1), kRecordTooManyRowsText},
    };
    for (const Case& c : cases) {
        LedgerScene w;
        w.WriteRecord("big.lvo", c.bytes);
        w.WriteRecord("ok.lvo", kExample);
        w.Open();
        w.Select("ok.lvo");
        EXPECT_EQ(w.Listed(), (std::vector<std::string>{"big.lvo", "ok.lvo"})) << c.name;

        w.scene.prompter.ExpectError(c.error);
        w.Select("big.lvo");
        EXPECT_EQ(w.ledger.CurrentGameFile(), "") << c.name;
        EXPECT_TRUE(w.ledger.SaveEnabled()) << c.name;
        EXPECT_EQ(AllInputs(w.ledger.Page()), "\n") << c.name;
        EXPECT_EQ(w.ledger.Page().odds_1.text, "") << c.name;
    }
}

TEST(LoadGame, AMegabyteOfBlankLinesLoadsAsAnEmptyGame) {
    LedgerScene w;
    w.WriteRecord("blank.lvo", std::string(kMaxRecordBytes, '\n'));
    w.Open();
    w.Select("blank.lvo");
    EXPECT_EQ(AllInputs(w.ledger.Page()), "\n");
    EXPECT_EQ(w.ledger.CurrentGameFile(), w.Path("blank.lvo"));
}

TEST(LoadGame, AnUnreadableRecordBindsNoGame) {
    LedgerScene w;
    w.WriteRecord("a.lvo", kExample);
    w.Open();
#ifdef __linux__
    // A file that opens but fails on reading, whoever runs the test (CI runs
    // as root, whom permissions do not stop): the process's own memory file.
    fs::remove(w.Path("a.lvo"));
    fs::create_symlink("/proc/self/mem", w.Path("a.lvo"));
    w.scene.prompter.ExpectError("I/O error 5");
#else
    if (geteuid() == 0) {
        GTEST_SKIP() << "file permissions do not bind the superuser";
    }
    fs::permissions(w.Path("a.lvo"), fs::perms::none);
    w.scene.prompter.ExpectError("File access denied");
#endif
    w.Select("a.lvo");
    EXPECT_EQ(w.ledger.CurrentGameFile(), "");
    EXPECT_TRUE(w.ledger.SaveEnabled());
    EXPECT_EQ(w.ledger.Page().odds_1.text, "");
}

TEST(SaveGame, EditingRewritesTheRecord) {
    LedgerScene w;
    w.WriteRecord("a.lvo", kExample);
    w.Open();
    w.Select("a.lvo");

    w.Type(2, 4, "1.5");
    EXPECT_EQ(w.ReadRecord("a.lvo"),
              "1.85;3.40;4.20;\r\n2.00;;;10;;;;;\r\n;;;;;3.5;;20;\r\n;;1.5;;;;;;\r\n;;;;;;;;\r\n");
    w.Type(3, 4, "4");
    w.Type(0, 2, "");
    w.Type(3, 2, "");  // the first row is now empty and goes
    EXPECT_EQ(w.ReadRecord("a.lvo"),
              "1.85;3.40;4.20;\r\n;;;;;3.5;;20;\r\n;;1.5;4;;;;;\r\n;;;;;;;;\r\n");
    EXPECT_EQ(w.FolderFiles().size(), 1u);
}

TEST(SaveGame, ARefusedEntryIsNotSaved) {
    LedgerScene w;
    w.WriteRecord("a.lvo", kExample);
    w.Open();
    w.Select("a.lvo");
    w.scene.prompter.ExpectMessage(kRowRuleMessage);
    w.Type(4, 2, "3");  // a sell beside the buy of row 2
    EXPECT_EQ(w.ledger.Page().positions.Cell(4, 2), "");
    EXPECT_EQ(w.ReadRecord("a.lvo"),
              "1.85;3.40;4.20;\r\n2.00;;;10;;;;;\r\n;;;;;3.5;;20;\r\n;;;;;;;;\r\n");

    // Leaving a cell unchanged checks nothing.
    EXPECT_FALSE(w.ledger.CheckSheetEntry(0, 2, "2.00"));
}

// Figures that leave the double range stop the recalculation with the overflow
// report; what was typed is saved all the same.
TEST(SaveGame, AnEditWhoseFiguresOverflowIsStillSaved) {
    LedgerScene w;
    w.WriteRecord("a.lvo", "");
    w.Open();
    w.Select("a.lvo");
    w.Type(0, 2, "1e200");
    // As the window runs them: the check of the cell, then the end of the edit,
    // each stopped by the report.
    TextGrid& grid = w.ledger.Page().positions;
    grid.SetCell(3, 2, "1e200");
    for (const auto& step : {std::function<void()>([&] { w.ledger.CheckSheetEntry(3, 2, ""); }),
                             std::function<void()>([&] { w.ledger.SheetEditEnded(); })}) {
        try {
            step();
            ADD_FAILURE() << "no overflow";
        } catch (const OperationError& e) {
            EXPECT_STREQ(e.what(), kOverflow);
        }
    }
    EXPECT_EQ(w.ReadRecord("a.lvo"), ";;;\r\n1e200;;;1e200;;;;;\r\n;;;;;;;;\r\n");
}

class SaveAndReload : public testing::SeparatorTest {};

INSTANTIATE_TEST_SUITE_P(BothMarks, SaveAndReload, ::testing::Values('.', ','),
                         testing::SeparatorName);

TEST_P(SaveAndReload, GivesTheSameGame) {
    LedgerScene w(Sep());
    w.WriteRecord("a.lvo", "");
    w.Open();
    w.Select("a.lvo");
    const std::string odds[] = {S("2.10"), S("3.25"), "3"};
    w.scene.prompter.ExpectMessage(kRowRuleMessage);
    w.TypeOdds(&LivePage::odds_1, odds[0]);
    w.TypeOdds(&LivePage::odds_x, odds[1]);
    w.TypeOdds(&LivePage::odds_2, odds[2]);
    w.Type(0, 2, S("1.85"));
    w.Type(3, 2, "10");
    w.Type(5, 3, S("3.5"));
    w.Type(7, 3, S("20.50"));
    w.Type(2, 4, "4");
    w.Type(4, 4, "2");  // refused
    w.Type(3, 4, "5");

    const std::string inputs = AllInputs(w.ledger.Page());
    std::string status;
    for (int r = 2; r < w.ledger.Page().positions.RowCount(); ++r) {
        status += Status(w.ledger.Page(), r) + "\n";
    }
    const std::string totals = Totals(w.ledger.Page());
    const std::string probabilities = w.Probabilities();
    ASSERT_EQ(inputs, S("1.85|||10\n|||||3.5||20.50\n||4|5\n\n"));

    w.ledger.FillGameList();
    w.Select("a.lvo");
    EXPECT_EQ(AllInputs(w.ledger.Page()), inputs);
    std::string status_back;
    for (int r = 2; r < w.ledger.Page().positions.RowCount(); ++r) {
        status_back += Status(w.ledger.Page(), r) + "\n";
    }
    EXPECT_EQ(status_back, status);
    EXPECT_EQ(Totals(w.ledger.Page()), totals);
    EXPECT_EQ(w.Probabilities(), probabilities);
    EXPECT_EQ(w.ledger.Page().odds_1.text, odds[0]);
}

// Every change of the current odds is saved, a price typed before the others
// too (an empty one is an empty field); the probabilities are worked out once
// all three are there, and are blank, as a load shows them, while one is not.
TEST(SaveGame, EveryChangeOfTheCurrentOddsIsSaved) {
    LedgerScene w;
    w.WriteRecord("a.lvo", "");
    w.Open();
    w.Select("a.lvo");

    struct Step {
        TextBox LivePage::*box;
        const char* typed;
        const char* record;         // line 1 of the record afterwards
        const char* probabilities;  // then shown
    };
    // clang-format off
    const Step steps[] = {
        {&LivePage::odds_1, "2", "2;;;",  "|| "},
        {&LivePage::odds_x, "4", "2;4;;", "|| "},
        {&LivePage::odds_2, "4", "2;4;4;", "50|25|25 0"},
        {&LivePage::odds_x, "",  "2;;4;",  "|| "},
        {&LivePage::odds_x, "5", "2;5;4;", "52.63|21.05|26.32 -5.26"},
    };
    // clang-format on
    for (const Step& step : steps) {
        w.TypeOdds(step.box, step.typed);
        EXPECT_EQ(w.ReadRecord("a.lvo"), std::string(step.record) + "\r\n;;;;;;;;\r\n")
            << step.typed;
        EXPECT_EQ(w.Probabilities(), step.probabilities) << step.typed;
    }
    // What a half-typed set saved loads back as it stood.
    w.TypeOdds(&LivePage::odds_1, "");
    w.ledger.FillGameList();
    w.Select("a.lvo");
    EXPECT_EQ(w.ledger.Page().odds_1.text, "");
    EXPECT_EQ(w.ledger.Page().odds_x.text, "5");
    EXPECT_EQ(w.Probabilities(), "|| ");

    // A zero is no price: no box, the figures blank, and the record keeps
    // the odds as typed.
    w.TypeOdds(&LivePage::odds_1, "2");
    w.TypeOdds(&LivePage::odds_x, "0");
    EXPECT_EQ(w.Probabilities(), "|| ");
    EXPECT_EQ(w.ledger.Page().method_parameter.text, live_captions::kOddsAboveOne.fallback);
    EXPECT_EQ(w.ReadRecord("a.lvo"), "2;0;4;\r\n;;;;;;;;\r\n");
}

TEST(SaveGame, CurrentOddsWithNoGameLoadedAskForAFile) {
    LedgerScene w;
    w.Open();
    // Each change would be saved: each asks for a game to save it in.
    w.scene.prompter.ExpectMessage(kCreateFirstMessage, 3);
    w.TypeOdds(&LivePage::odds_1, "2");
    w.TypeOdds(&LivePage::odds_x, "4");
    w.TypeOdds(&LivePage::odds_2, "4");
    EXPECT_EQ(w.Probabilities(), "50|25|25 0");

    // Odds that cannot be worked out say so in the panel; the save asks.
    w.scene.prompter.ExpectMessage(kCreateFirstMessage);
    w.TypeOdds(&LivePage::odds_2, "0");
    EXPECT_EQ(w.ledger.Page().method_parameter.text, live_captions::kOddsAboveOne.fallback);
}

TEST(SaveGame, ARecordRemovedOutsideIsNotRecreated) {
    LedgerScene w;
    w.WriteRecord("a.lvo", kExample);
    w.Open();
    w.Select("a.lvo");
    fs::remove(w.Path("a.lvo"));
    w.scene.prompter.ExpectMessage(kCreateFirstMessage);
    w.Type(0, 4, "2");
    EXPECT_TRUE(w.FolderFiles().empty());
}

// The key filter keeps ";" and line breaks out of the sheet; should one get in
// all the same, the save refuses the value rather than alter it, and the
// record on disk stays as it was.
TEST(SaveGame, AValueTheRecordCannotHoldIsRefusedAndTheRecordStaysWhole) {
    for (const char* value : {"2;5", "2\r\n5"}) {
        LedgerScene w;
        w.WriteRecord("a.lvo", kExample);
        w.Open();
        w.Select("a.lvo");
        w.scene.prompter.ExpectError(UnwritableValueText(value));
        w.Type(0, 4, value);
        EXPECT_EQ(w.ReadRecord("a.lvo"), kExample);
        EXPECT_EQ(w.FolderFiles(), std::vector<std::string>{"a.lvo"});

        // The game stays bound: once the value is mended the save goes through.
        w.Type(0, 4, "2");
        EXPECT_EQ(
            w.ReadRecord("a.lvo"),
            "1.85;3.40;4.20;\r\n2.00;;;10;;;;;\r\n;;;;;3.5;;20;\r\n2;;;;;;;;\r\n;;;;;;;;\r\n");
    }
}

TEST(SaveGame, AFailedSaveLeavesTheRecordWhole) {
    for (const testing::StepFault& c : testing::kStepFaults) {
        LedgerScene w;
        w.WriteRecord("a.lvo", kExample);
        w.Open();
        w.Select("a.lvo");
        testing::FailingDisk faults(c.step, c.error);
        w.scene.services.write_faults = &faults;
        w.scene.prompter.ExpectError(c.wording);
        w.Type(0, 4, "2");
        EXPECT_EQ(w.ReadRecord("a.lvo"), kExample) << c.wording;
        EXPECT_EQ(w.FolderFiles(), std::vector<std::string>{"a.lvo"}) << c.wording;

        // The game stays bound: the next save goes through.
        w.scene.services.write_faults = nullptr;
        w.Type(3, 4, "1");
        EXPECT_EQ(
            w.ReadRecord("a.lvo"),
            "1.85;3.40;4.20;\r\n2.00;;;10;;;;;\r\n;;;;;3.5;;20;\r\n2;;;1;;;;;\r\n;;;;;;;;\r\n")
            << c.wording;
    }
}

}  // namespace
}  // namespace orvanta
