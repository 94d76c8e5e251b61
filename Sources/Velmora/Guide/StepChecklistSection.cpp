/*
 * Shows a titled section with a done count and brings its row widgets in line with the state on
 * each sync(). Rows are matched by id, so a sync can change a row's content without replacing the
 * widget; a click travels from the row through the stored callback with the step's offset.
 */
#include "StepChecklistSection.h"

#include "KitFont.h"
#include "L10n.h"
#include "OneLineLabel.h"
#include "StepChecklistRow.h"
#include "VT.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace velmora {

namespace {

QString statusText(const ChecklistRowState &row, AppLanguage language)
{
    switch (row.trailing()) {
    case ChecklistRowState::Trailing::grantedInSettings:
        return L10n::tr(QStringLiteral("guide.statusSystemEnabledShort"), language);
    case ChecklistRowState::Trailing::granted:
        return L10n::tr(QStringLiteral("guide.statusEnabled"), language);
    case ChecklistRowState::Trailing::offInList:
        return L10n::tr(QStringLiteral("guide.statusOffInList"), language);
    case ChecklistRowState::Trailing::current:
        return L10n::tr(QStringLiteral("guide.statusCurrent"), language);
    // A chevron row has no status words and falls through to the empty text.
    case ChecklistRowState::Trailing::chevron:
        break;
    }
    return {};
}

} // namespace

StepChecklistSection::StepChecklistSection(QWidget *parent)
    : QWidget(parent)
    , m_title(new OneLineLabel({}, QFont(), VT::textTertiary()))
    , m_count(new OneLineLabel({}, QFont(), VT::textTertiary()))
    , m_rowsLayout(new QVBoxLayout)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto *header = new QHBoxLayout;
    header->setContentsMargins(10, 0, 10, 5);
    header->setSpacing(6);
    // The stretch gives spare width to the title and pushes the count to the right edge.
    header->addWidget(m_title, 1);
    header->addWidget(m_count);
    column->addLayout(header);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(2);
    column->addLayout(m_rowsLayout);
}

QList<QWidget *> StepChecklistSection::tabOrder() const
{
    return {m_rowList.cbegin(), m_rowList.cend()};
}

void StepChecklistSection::sync(const ChecklistSectionState &section, AppLanguage language)
{
    QFont titleFont = KitFont::system(11, QFont::DemiBold, language);
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.2);
    m_title->setTextFont(titleFont);
    m_title->setText(section.title.resolved(language));
    const QLocale locale = language.locale();
    m_count->setTextFont(KitFont::system(10.5, QFont::Medium, language));
    m_count->setText(QStringLiteral("%1 / %2").arg(locale.toString(section.doneCount), locale.toString(section.rows.size())));
    m_count->setColor(section.isAllDone() ? VT::withOpacity(VT::emerald(), 0.85) : VT::withOpacity(VT::textTertiary(), 0.75));

    QStringList ids;
    for (const ChecklistRowState &row : section.rows)
        ids.append(row.id);
    const QList<StepChecklistRow *> rows = m_rows.update(ids, [this](const QString &) {
        auto *row = new StepChecklistRow;
        // Reads the offset at click time and not at creation, because a kept row may be given
        // another state by a later sync.
        connect(row, &QAbstractButton::clicked, this, [this, row] {
            if (m_onSelectStep)
                m_onSelectStep(row->row().offset);
        });
        return row;
    });
    // Relies on rows having the same length and order as section.rows, from which the ids were
    // built.
    for (int i = 0; i < rows.size(); ++i)
        rows.at(i)->setRow(section.rows.at(i), statusText(section.rows.at(i), language));
    // Compares pointers and order, so a sync that changes just texts or status leaves the layout
    // alone.
    if (rows != m_rowList) {
        KeyedWidgets<StepChecklistRow>::place(m_rowsLayout, rows);
        // Placed first, then shown: a widget shown without a parent would open as a window of its
        // own.
        for (StepChecklistRow *row : rows)
            row->show();
        m_rowList = rows;
    }
}

} // namespace velmora
