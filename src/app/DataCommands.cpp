// The Data menu's commands as the main loop runs them.
#include "app/App.h"
#include "app/Commands.h"
#include "app/MenuDefinition.h"
#include "commands/DataEntry.h"
#include "commands/DatabaseBrowsing.h"

namespace gs {

void DataEntryCommand(App& app) { DataEntryCommand(app.session()); }

void MissingData(App& app) {
  MissingData(app.session(), app.menuDisabled()[static_cast<std::size_t>(kMissingDataItem.row)]
                                               [static_cast<std::size_t>(kMissingDataItem.column)]);
}

void TeamSchedules(App& app) { TeamSchedules(app.session()); }

void ViewDatabase(App& app) { ViewDatabase(app.session()); }

}  // namespace gs
