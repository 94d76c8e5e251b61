#include "TriggerSection.h"

#include "AppLanguageEnvironment.h"
#include "AppModel.h"
#include "KitFont.h"
#include "L10n.h"
#include "PermissionBadge.h"
#include "PermissionVisualSpec.h"
#include "PlainParagraph.h"
#include "ShapePainter.h"
#include "TriggerPromptBox.h"
#include "VT.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace velmora {

TriggerSection::TriggerSection(AppModel &model, QWidget *parent)
    : QWidget(parent), m_model(model),
      m_badge(new PermissionBadge(QString(), QStringLiteral("lock.shield"), 28, false)),
      m_title(new PlainParagraph(QString(), QFont(), VT::textPrimary(), 0)),
      m_note(new PlainParagraph(QString(), QFont(), VT::textTertiary(), 0)),
      m_box(new TriggerPromptBox(QString(), QString(), VT::coral(), true))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(15, 12, 15, 12);
    column->setSpacing(10);
    auto *header = new QHBoxLayout;
    header->setSpacing(10);
    header->addWidget(m_badge, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(m_title);
    texts->addWidget(m_note);
    header->addLayout(texts, 1);
    header->addSpacing(4);
    column->addLayout(header);
    column->addWidget(m_box);
    connect(m_box, &TriggerPromptBox::copyRequested, this, [this] {
        if (m_prompt)
            m_model.copyTriggerPrompt(*m_prompt);
    });
    applyFonts();
}

void TriggerSection::applyFonts()
{
    const AppLanguage lang = AppLanguageEnvironment::of(this);
    m_title->setTextFont(KitFont::system(12.5, QFont::DemiBold, lang));
    // The note under a prompt is quieter than the hint that stands alone.
    m_note->setTextFont(KitFont::system(m_prompt ? 11 : 11.5, QFont::Normal, lang));
    m_note->setColor(m_prompt ? VT::textTertiary() : VT::textSecondary());
    m_note->setLineSpacing(m_prompt ? 0 : 2);
}

void TriggerSection::sync(const PermissionDefinition &permission, qint64 copyToken)
{
    const AppLanguage lang = m_model.language();
    m_prompt = permission.localizedEffectiveTriggerPrompt(lang);
    m_badge->setDefinition(permission);
    m_title->setText(L10n::tr(m_prompt ? QStringLiteral("permFlow.nonDragHeaderPrompt")
                                       : QStringLiteral("permFlow.nonDragHeaderManual"),
                              lang));
    m_note->setText(m_prompt ? L10n::tr(QStringLiteral("permFlow.nonDragPromptNote"), lang)
                             : permission.localizedEffectiveTriggerHint(lang));
    m_box->setVisible(m_prompt.has_value());
    if (m_prompt) {
        m_box->setPrompt(*m_prompt);
        m_box->setLabel(L10n::tr(QStringLiteral("permFlow.triggerPromptLabel"), lang));
        m_box->setAccent(PermissionVisualSpec::spec(permission.id, permission.symbolName()).accent);
        m_box->setExternalCopyToken(int(copyToken));
    }
    applyFonts();
}

bool TriggerSection::event(QEvent *event)
{
    if (AppLanguageEnvironment::isLanguageEvent(event))
        applyFonts();
    return QWidget::event(event);
}

void TriggerSection::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRectF card = rect();
    ShapePainter::fill(painter, card, 16, VT::surfaceGradient(false));
    ShapePainter::strokeInside(painter, card, 16, VT::specularRim(false), 0.8);
}

} // namespace velmora
