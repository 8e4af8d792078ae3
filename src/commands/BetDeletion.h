// Deleting a bet that is not graded yet from the bets report's viewer.
#pragma once

#include <filesystem>

#include "console/ScreenState.h"
#include "database/SeasonState.h"
#include "reports/WeeklyReport.h"

namespace gs {

// When report line k shows a bet that is not graded yet, asks "Delete Bet? (Y/N)" in a
// small box; Y sets the bet's type to deleted in BETS96C.DAT in the season's folder and
// blanks the line, provided the record still holds that bet ungraded ("Bet Changed..."
// otherwise) and the season is not open read-only. The box is gone afterwards.
void OfferBetDeletion(ScreenState& screen, const SeasonState& season, WeeklyReportLines& report,
                      int k);

}  // namespace gs
