/*
 * Sets up the axis dialog for figure 120 and overrides none of its settings hooks, so nothing
 * beyond the axis settings is read or stored.
 */
#include "pages/multiple/frmKONTEXT120.h"

#include "pages/ScaleTables.h"

frmKONTEXT120::frmKONTEXT120(QWidget* owner)
    : pages::AxisDialog(owner,
                        {QStringLiteral("Kontextmenü Kriechmaß"),
                         120,
                         &pages::loadSettlementScale(),
                         &pages::creepScale(),
                         false,
                         {120},
                         {3855, 3900}},
                        {0, {60, 3330}})
{
    Form_Load();
}
