/*
 * Sets up the axis dialog for figure 110 and adds a check box whose state is kept in the BESCHR
 * column. The overrides share header_, so openOwnSettings has to run before the other two.
 */
#include "pages/multiple/frmKONTEXT110.h"

#include "data/DataObject.h"
#include "data/clsDATEN.h"
#include "pages/ScaleTables.h"
#include "platform/ArialFont.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QGroupBox>

frmKONTEXT110::frmKONTEXT110(QWidget* owner)
    : pages::AxisDialog(owner,
                        {QStringLiteral("Kontextmenü Setzung"),
                         110,
                         &pages::loadSettlementScale(),
                         &pages::loadSettlementScale(),
                         true,
                         {110, 120},
                         {3870, 5085}},
                        {0, {60, 4560}})
{
    auto* fraSKALEN = new QGroupBox(this);
    fraSKALEN->setObjectName(QStringLiteral("fraSKALEN"));
    fraSKALEN->setFont(platform::arialFont(9.75, true));
    platform::setTwipsGeometry(*fraSKALEN, {60, 3240, 3675, 1245});
    chkBESCHR_ = new QCheckBox(QStringLiteral("Datensatzkennzeichnung"), fraSKALEN);
    chkBESCHR_->setObjectName(QStringLiteral("chkBESCHR"));
    // Without this the check box would inherit the font of its group box.
    chkBESCHR_->setFont(font());
    platform::setTwipsGeometry(*chkBESCHR_, {360, 480, 2805, 435});
    // Ticked until read, so a read that fails leaves it ticked.
    chkBESCHR_->setChecked(true);
    // By now chkBESCHR_ exists and virtual calls reach this class's overrides; neither holds while
    // the base constructor runs.
    Form_Load();
}

// Defined here because deleting header_ needs the complete clsDATEN.
frmKONTEXT110::~frmKONTEXT110() = default;

void frmKONTEXT110::openOwnSettings()
{
    // Selects the row with IDM 1, the one the page reads its comment from.
    header_ = data::dataObjectOn(QStringLiteral("M1"));
    header_->setESPID(QStringLiteral("IDM"));
    header_->setESPIDW(1);
}

void frmKONTEXT110::readOwnSettings() { header_->DTFC(QStringLiteral("BESCHR"), *chkBESCHR_); }

void frmKONTEXT110::storeOwnSettings() { header_->DFTC(QStringLiteral("BESCHR"), *chkBESCHR_); }
