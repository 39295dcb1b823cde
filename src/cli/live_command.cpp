// orvanta-calc live: a live game's record, loaded as the live window loads it.

#include <algorithm>
#include <filesystem>
#include <utility>

#include "cli/calc_session.h"
#include "cli/subcommand.h"
#include "core/live/live_captions.h"
#include "core/live/live_ledger.h"
#include "core/live/suggestions.h"
#include "core/markets/fair_odds.h"
#include "core/numeric/number_text.h"

namespace orvanta {

namespace {

int RunLive(CalcSession& session) {
    const std::string& record = *session.Request().file;
    if (const auto reason = UnreadableFileReason(record)) {
        return session.Unreadable(record, *reason);
    }

    // The ledger works in the record's own folder: opening the window lists
    // the record there, and making its row current loads it.
    namespace fs = std::filesystem;
    const fs::path path = fs::u8path(record);
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    LiveLedger ledger(session.Page(), session.Captions(), folder.u8string() + "/");
    // The method is the window's setting, not the record's: Proportional unless asked.
    if (session.Request().probability_method) {
        ledger.Page().method = *MethodFromKey(*session.Request().probability_method);
    }
    bool listed = false;
    session.Run([&] {
        ledger.Open();
        listed = true;
    });
    if (listed) {
        for (const auto& part : ledger.LoadGame(ledger.RowOf(path.filename().u8string()))) {
            session.Run(part);
        }
    }

    LivePage& page = ledger.Page();
    if (session.Request().live_commission) {
        page.commission.text =
            NormaliseDecimalMark(*session.Request().live_commission, session.Separator());
        ledger.UpdateSuggestions();
    }
    // Odds the probabilities cannot use leave them blank, and the panel's word why.
    if (page.probability_1.text.empty() && !page.method_parameter.text.empty()) {
        session.Console().ShowMessage(page.method_parameter.text);
    }
    // The panel's words among the messages, as the window shows them under it
    // (a word said already, as an error, is not said twice).
    for (const std::string& note : SuggestionNotes(page, session.Captions())) {
        const std::vector<std::string>& said = session.Console().Messages();
        if (std::find(said.begin(), said.end(), note) == said.end()) {
            session.Console().ShowMessage(note);
        }
    }

    // The window's captions: a row's or panel's name with its outcome's.
    namespace captions = live_captions;
    const auto T = [&](const CatalogueText& text, const char* outcome) {
        return session.Captions().Read(text) + " " + outcome;
    };
    const std::string result = session.Captions().Read(captions::kResult);
    PageReport report;
    report.grids.push_back(
        {"positions", session.Captions().Read(captions::kWindow), &page.positions, {}, {}, false});
    report.boxes = {
        {"game_wager_1", T(captions::kGameWager, "1"), &page.game_wager_1},
        {"game_wager_x", T(captions::kGameWager, "X"), &page.game_wager_x},
        {"game_wager_2", T(captions::kGameWager, "2"), &page.game_wager_2},
        {"return_1", T(captions::kReturn, "1"), &page.return_1},
        {"return_x", T(captions::kReturn, "X"), &page.return_x},
        {"return_2", T(captions::kReturn, "2"), &page.return_2},
        {"result_1", T(captions::kResult, "1"), &page.result_1},
        {"result_x", T(captions::kResult, "X"), &page.result_x},
        {"result_2", T(captions::kResult, "2"), &page.result_2},
        {"current_odds_1", T(captions::kCurrentOdds, "1"), &page.odds_1},
        {"current_odds_x", T(captions::kCurrentOdds, "X"), &page.odds_x},
        {"current_odds_2", T(captions::kCurrentOdds, "2"), &page.odds_2},
        {"probability_1", T(captions::kProbability, "1"), &page.probability_1},
        {"probability_x", T(captions::kProbability, "X"), &page.probability_x},
        {"probability_2", T(captions::kProbability, "2"), &page.probability_2},
        {"ganiota", session.Captions().Read(captions::kBookmakerCut), &page.bookmaker_cut},
        {"hedge_sure_1", T(captions::kForPositive, "1"), &page.sure_1},
        {"hedge_sure_x", T(captions::kForPositive, "X"), &page.sure_x},
        {"hedge_sure_2", T(captions::kForPositive, "2"), &page.sure_2},
        {"hedge_sure_result", T(captions::kForPositive, result.c_str()), &page.sure_result},
        {"hedge_probable_1", T(captions::kForProbable, "1"), &page.probable_1},
        {"hedge_probable_x", T(captions::kForProbable, "X"), &page.probable_x},
        {"hedge_probable_2", T(captions::kForProbable, "2"), &page.probable_2},
        {"hedge_probable_result", T(captions::kForProbable, result.c_str()),
         &page.probable_result}};
    return session.Finish(std::move(report));
}

Problem TakeRecord(CalcRequest& request, const std::vector<std::string>& args) {
    if (args.size() != 1) {
        return "live takes one record file";
    }
    request.file = args.front();
    return std::nullopt;
}

Problem SetCommission(CalcRequest& request, const std::string& value) {
    if (!IsTypeableNumber(value)) {
        return "--commission takes a percentage: " + Quoted(value);
    }
    request.live_commission = value;
    return std::nullopt;
}

}  // namespace

Subcommand LiveSubcommand() {
    return {"live",
            "[--method M] [--commission C] FILE.lvo",
            {{"--method", SetMarginMethod}, {"--commission", SetCommission}},
            TakeRecord,
            RunLive};
}

}  // namespace orvanta
