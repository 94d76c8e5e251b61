/*
 * Builds the widgets of one guide step once, then refreshes them in place from a newly derived
 * StepStageState. The constructor takes one of two branches, the drag step's button, status row
 * and card or a single trigger card, and the pointers of the other branch stay null, which later
 * code uses to tell the two kinds apart. sync derives the state, applies the layout for the pinned
 * or wide window and pushes the values into the children. Clicks and drops travel the other way,
 * into the AppModel, and act on the step and state stored by the last sync.
 */
#include "StepStageView.h"

#include "AppModel.h"
#include "AppTriggerCard.h"
#include "HeroAppDragCard.h"
#include "KitFont.h"
#include "L10n.h"
#include "OneLineLabel.h"
#include "PermissionBadge.h"
#include "PlainParagraph.h"
#include "StepOneSettingsButton.h"
#include "StepTwoStatusRow.h"
#include "SymbolView.h"
#include "VT.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace velmora {

// The labels start with no text and a default font, so sync has to run before the stage has
// anything to say. Children are created without a parent and get one when their layout is attached
// to this widget.
StepStageView::StepStageView(AppModel &model, const AppGuideStep &step, const QString &appPath, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_step(step)
    , m_appPath(appPath)
    , m_badge(new PermissionBadge(step.definition, 48, true))
    , m_title(new OneLineLabel({}, QFont(), VT::textPrimary()))
    , m_note(new PlainParagraph({}, QFont(), VT::textSecondary(), 0))
    , m_error(new QWidget)
    , m_errorText(new PlainParagraph({}, QFont(), VT::amber(), 0))
{
    auto *column = new QVBoxLayout(this);

    auto *header = new QHBoxLayout;
    header->setSpacing(14);
    header->addWidget(m_badge, 0, Qt::AlignVCenter);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(3);
    titles->addWidget(m_title);
    titles->addWidget(m_note);
    header->addLayout(titles, 1);
    header->addSpacing(4);
    column->addLayout(header);

    auto *error = new QHBoxLayout(m_error);
    error->setContentsMargins(0, 0, 0, 0);
    error->setSpacing(6);
    error->addWidget(new SymbolView(QStringLiteral("exclamationmark.triangle.fill"), 12, VT::amber()), 0, Qt::AlignTop);
    error->addWidget(m_errorText, 1);
    column->addWidget(m_error);

    // The kind of step is settled here for the life of the widget. sync does not rebuild this
    // part, so it must keep receiving steps whose dragSupported has the same value.
    if (isDragStep()) {
        m_stepOne = new StepOneSettingsButton;
        connect(m_stepOne, &QAbstractButton::clicked, this, &StepStageView::openPane);
        column->addWidget(m_stepOne);
        auto *stepTwo = new QVBoxLayout;
        stepTwo->setSpacing(9);
        m_stepTwo = new StepTwoStatusRow;
        m_stepTwo->setOnEnableLiveDetection([this] { m_model.enableLiveDetection(); });
        stepTwo->addWidget(m_stepTwo);
        m_card = new HeroAppDragCard({});
        m_card->setOnClickHint([this] { cardClicked(); });
        m_card->setOnDragEnded([this](const QStringList &urls, bool accepted) { cardDragEnded(urls, accepted); });
        stepTwo->addWidget(m_card);
        column->addLayout(stepTwo);
    } else {
        m_trigger = new AppTriggerCard(model, appPath);
        column->addWidget(m_trigger);
    }
    // The stretch takes the spare height, which keeps the content at the top instead of spreading
    // it out.
    column->addStretch(1);
}

// Reads m_state, so it has to run after sync has stored the new state. Pinned gives a margin of 16
// on all sides; the wide window gives 36 at the sides and 24 above and below.
void StepStageView::applyLayout()
{
    const bool pinned = m_state.isPinned;
    // The cast holds because the constructor installs a QVBoxLayout as this widget's own layout.
    auto *column = static_cast<QVBoxLayout *>(layout());
    column->setSpacing(pinned ? 18 : 22);
    column->setContentsMargins(pinned ? 16 : 36, pinned ? 16 : 24, pinned ? 16 : 36, pinned ? 16 : 24);
    // The wide window keeps the stage to a readable column; the narrow panel uses its whole width.
    setMaximumWidth(pinned ? QWIDGETSIZE_MAX : 580);
    m_badge->setBadgeSize(pinned ? 44 : 48);
}

void StepStageView::sync(const AppGuideStep &step, const QString &appName)
{
    // Stored as well as used below, because later clicks and drops read the definition and the id
    // from m_step.
    m_step = step;
    const AppLanguage language = m_model.language();
    m_state = StepStageState::derive(m_model, step, m_appPath, appName);
    applyLayout();

    m_badge->setDefinition(step.definition);
    m_title->setTextFont(KitFont::system(m_state.isPinned ? 19 : 22, QFont::DemiBold, language));
    m_title->setText(m_state.title);
    // Without a note the label is only hidden and keeps its old text, which does no harm because
    // it is shown again only together with a new text.
    m_note->setVisible(m_state.note.has_value());
    if (m_state.note) {
        m_note->setTextFont(KitFont::system(12.5, QFont::Normal, language));
        // The app's own usage text is quoted and says where it comes from.
        m_note->setText(m_state.note->isDeclaration ? QStringLiteral("“%1”").arg(m_state.note->text) : m_state.note->text);
        m_note->setToolTip(m_state.note->isDeclaration ? QStringLiteral("Info.plist") : QString());
    }
    m_error->setVisible(m_state.openError.has_value());
    m_errorText->setTextFont(KitFont::system(12, QFont::Normal, language));
    m_errorText->setText(m_state.openError.value_or(QString()));

    // On a trigger step the drag widgets used below are null, so the return is required, not a
    // shortcut.
    if (m_trigger) {
        m_trigger->sync(step.definition, m_state.status, appName, m_state.accent);
        return;
    }
    m_stepOne->setContent(m_state.stepOneTitle.resolved(language), L10n::tr(QStringLiteral("guide.step1Refocus"), language),
                          m_state.stepOneHelp.resolved(language), m_state.opened, m_state.isPinned);
    m_stepTwo->sync(m_state, language);
    m_card->setInputs(m_state.card);
}

void StepStageView::performPrimaryAction()
{
    if (m_trigger)
        m_trigger->openSettings();
    else
        openPane();
}

void StepStageView::openPane()
{
    m_model.guideToSettings(m_step.definition, true);
}

// Once the pane counts as opened, a plain click only reminds the person to keep holding. Before
// that it opens the pane as the step-one button does, but passes its own hint along.
void StepStageView::cardClicked()
{
    if (m_state.opened) {
        m_model.flashStatus(m_model.t(QStringLiteral("status.keepHoldingToDrag")));
        return;
    }
    // The hint shows at once (also when the pane cannot open) and stands in for the pane's own
    // toast once it has opened, a moment later when the window pins first.
    const QString hint = m_model.t(QStringLiteral("status.holdCardToDrag"));
    m_model.guideToSettings(m_step.definition, true, hint);
    m_model.flashStatus(hint);
}

// A drop counts only if the target accepted it and at least one entry came with it; a cancelled or
// refused drag leaves the step as it was.
void StepStageView::cardDragEnded(const QStringList &urls, bool accepted)
{
    if (!accepted || urls.isEmpty())
        return;
    m_model.markGranted(m_step.id(), urls);
    m_model.flashStatus(m_model.t(QStringLiteral("status.droppedInto"),
                                  {m_step.definition.localizedShortTitle(m_model.language())}));
}

} // namespace velmora
