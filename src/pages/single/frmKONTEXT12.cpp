/*
 * Sets up the shared axis dialog for figure 12, pairing the load-settlement scale with the creep
 * scale, and loads it after base construction.
 */
#include "pages/single/frmKONTEXT12.h"

#include "pages/ScaleTables.h"

frmKONTEXT12::frmKONTEXT12(QWidget* owner)
    : pages::AxisDialog(owner,
                        {QStringLiteral("Kontextmenü Kriechmaß"),
                         12,
                         &pages::loadSettlementScale(),
                         &pages::creepScale(),
                         false,
                         {12},
                         {3870, 3930}})
{
    Form_Load();
}
