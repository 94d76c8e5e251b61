/*
 * Lays out the status line above the drag card and fills it from a StepStageState. The live
 * indicator and the button are both built up front, and sync shows at most one of them because
 * livePart holds a single value. Texts and fonts are set again on each sync, so a change of
 * language needs no separate path. A press of the button goes to a callback installed by the
 * owner.
 */
#include "StepTwoStatusRow.h"

#include "KitFont.h"
#include "L10n.h"
#include "LivePulseDot.h"
#include "OneLineLabel.h"
#include "PlainText.h"
#include "StackLayout.h"
#include "StepTwoBadge.h"
#include "TopChromeCapsuleButton.h"
#include "VT.h"

#include <QHBoxLayout>

namespace velmora {

StepTwoStatusRow::StepTwoStatusRow(QWidget *parent)
    : QWidget(parent)
    , m_badge(new StepTwoBadge)
    , m_title(new OneLineLabel({}, QFont(), VT::textSecondary()))
    , m_live(new QWidget)
    , m_dot(new LivePulseDot(VT::emerald()))
    , m_liveText(new OneLineLabel({}, QFont(), VT::textTertiary()))
    , m_enable(new TopChromeCapsuleButton(QStringLiteral("bolt.shield")))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(2, 0, 2, 0);
    row->setSpacing(7);
    row->addWidget(m_badge);
    // The stretch factor gives the title the spare width and so pushes the indicator or the button
    // to the right edge.
    row->addWidget(m_title, 1);
    QHBoxLayout *live = StackLayout::row(m_live, 4);
    live->addWidget(m_dot);
    live->addWidget(m_liveText);
    row->addWidget(m_live);
    row->addWidget(m_enable);
    // m_onEnable is looked up at the moment of the click, so it may be installed or replaced after
    // construction; while it is empty a click does nothing.
    connect(m_enable, &QAbstractButton::clicked, this, [this] {
        if (m_onEnable)
            m_onEnable();
    });
}

void StepTwoStatusRow::sync(const StepStageState &state, AppLanguage language)
{
    m_badge->setBadge(state.stepTwo.badge);
    m_title->setTextFont(KitFont::system(12, QFont::Medium, language));
    m_title->setText(state.stepTwo.title.resolved(language));
    m_title->setColor(guideToneColor(state.stepTwo.tone, VT::textSecondary()));

    m_liveText->setTextFont(KitFont::system(11, QFont::Medium, language));
    m_liveText->setText(L10n::tr(QStringLiteral("guide.liveDetecting"), language));
    // With LivePart::none both this test and the one for the button fail, and the title gets their
    // room.
    m_live->setVisible(state.livePart == StepStageState::LivePart::indicator);

    const QString help = L10n::tr(QStringLiteral("guide.enableLiveDetectionHelp"), language);
    m_enable->setTitle(L10n::tr(QStringLiteral("guide.enableLiveDetection"), language));
    m_enable->setToolTip(PlainText::toolTip(help));
    m_enable->setAccessibleDescription(help);
    m_enable->setVisible(state.livePart == StepStageState::LivePart::enableButton);
}

} // namespace velmora
