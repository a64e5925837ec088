/*
 * Sets up the shared axis dialog for figure 11, with the load-settlement scale on both axes, and
 * loads it once the base is constructed.
 */
#include "pages/single/frmKONTEXT11.h"

#include "pages/ScaleTables.h"

frmKONTEXT11::frmKONTEXT11(QWidget* owner)
    : pages::AxisDialog(owner,
                        {QStringLiteral("Kontextmenü Setzung"),
                         11,
                         &pages::loadSettlementScale(),
                         &pages::loadSettlementScale(),
                         true,
                         {11, 12},
                         {3840, 3900}})
{
    Form_Load();
}
