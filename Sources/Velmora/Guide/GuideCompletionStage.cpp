/*
 * Builds the whole screen once in the constructor, with empty texts and default fonts, and leaves
 * it to sync to fill in the texts, fonts, chips and width limit. sync reads the language and the
 * pinned state from the model at the time of the call. Nothing here listens for changes of the
 * model, so the owner has to call sync again after one. The badge's entrance is kept apart from
 * this and runs through setEntered.
 */
#include "GuideCompletionStage.h"

#include "AppModel.h"
#include "CompletionStepChip.h"
#include "CompletionSuccessBadge.h"
#include "KitFont.h"
#include "L10n.h"
#include "OneLineLabel.h"
#include "VT.h"
#include "VantelButton.h"
#include "WrappingFlowLayout.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace velmora {

GuideCompletionStage::GuideCompletionStage(AppModel &model, const QString &appPath, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_appPath(appPath)
    , m_badge(new CompletionSuccessBadge)
    , m_title(new OneLineLabel({}, QFont(), VT::textPrimary()))
    , m_summary(new OneLineLabel({}, QFont(), VT::textSecondary()))
    , m_chipBox(new QWidget)
    , m_chipFlow(new WrappingFlowLayout(7, m_chipBox))
    , m_configureNext(new VantelButton(VantelPrimaryButtonStyle{VT::primaryFill(), VT::primaryFill(), {}}, {}))
    , m_openApp(new VantelButton(VantelSecondaryButtonStyle{false}, {}))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(22);
    // Free height splits evenly above and below, with at least 8 points above.
    column->addItem(new QSpacerItem(0, 8, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // The spacer is item 0 of the column, and its stretch of 1 balances the addStretch(1) at the
    // end. An item inserted before it would take over the stretch and push the content off centre.
    column->setStretch(0, 1);
    column->addWidget(m_badge, 0, Qt::AlignHCenter);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(6);
    titles->addWidget(m_title, 0, Qt::AlignHCenter);
    titles->addWidget(m_summary, 0, Qt::AlignHCenter);
    column->addLayout(titles);
    m_title->setAlignment(Qt::AlignCenter);
    m_summary->setAlignment(Qt::AlignCenter);
    m_chipFlow->setContentsMargins(20, 0, 20, 0);
    column->addWidget(m_chipBox, 0, Qt::AlignHCenter);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 4, 0, 0);
    buttons->setSpacing(10);
    buttons->addStretch(1);
    buttons->addWidget(m_configureNext);
    buttons->addWidget(m_openApp);
    buttons->addStretch(1);
    column->addLayout(buttons);
    column->addStretch(1);
    connect(m_configureNext, &QAbstractButton::clicked, &m_model, &AppModel::goToPickApp);
    // The path is fixed at construction while sync takes only a name, so a stage for another app
    // has to be a new object.
    connect(m_openApp, &QAbstractButton::clicked, this, [this] { m_model.launchApp(m_appPath); });
}

void GuideCompletionStage::sync(const CompletionState &state, const QString &appName)
{
    const AppLanguage language = m_model.language();
    // Fonts are set on each sync, not once, because KitFont chooses them by language.
    m_title->setTextFont(KitFont::system(22, QFont::Bold, language));
    m_title->setText(state.title.resolved(language));
    m_summary->setTextFont(KitFont::system(13, QFont::Normal, language));
    m_summary->setText(state.summary.resolved(language));

    // The chips wrap within a column that is narrower in the pinned panel.
    m_chipBox->setMaximumWidth(m_model.isPinned() ? 360 : 500);
    QStringList ids;
    for (const CompletionState::Chip &chip : state.chips)
        ids.append(chip.id);
    // The loop below pairs chips.at(i) with state.chips.at(i), so it relies on getting the widgets
    // back in the order of ids, and no more of them than the state has chips.
    const QList<CompletionStepChip *> chips =
        m_chips.update(ids, [](const QString &) { return new CompletionStepChip; });
    const QString granted = L10n::tr(QStringLiteral("guide.statusEnabled"), language);
    for (int i = 0; i < chips.size(); ++i)
        chips.at(i)->setChip(state.chips.at(i).title, state.chips.at(i).isMarked,
                             state.chips.at(i).isMarked ? granted : QString());
    // Compares widget pointers, not contents: a new title or mark leaves the layout alone, while
    // an added, removed or moved step gives a different list and places the chips again.
    if (chips != m_chipList) {
        // The chips are shown explicitly afterwards, since a child added to a parent that is
        // already visible starts out hidden.
        KeyedWidgets<CompletionStepChip>::place(m_chipFlow, chips);
        for (CompletionStepChip *chip : chips)
            chip->show();
        m_chipList = chips;
    }

    m_configureNext->setTitle(L10n::tr(QStringLiteral("guide.configureNextApp"), language));
    m_openApp->setTitle(m_model.t(QStringLiteral("common.openAppNamed"), {appName}));
}

void GuideCompletionStage::setEntered(bool entered)
{
    m_badge->setEntered(entered, entered);
}

} // namespace velmora
