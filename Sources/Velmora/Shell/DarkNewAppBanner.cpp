/*
 * Lays out an icon, a one-line message and two buttons on a painted capsule, and turns their
 * clicks into calls on the model. setNotice() keeps a copy of the notice and retranslate()
 * rebuilds the texts from it, so a language change needs no new notice. setOpacity() is called for
 * each step of a move and trades the resting shadow for a fade effect and back.
 */
#include "DarkNewAppBanner.h"

#include "AppIconView.h"
#include "AppModel.h"
#include "ChromeButton.h"
#include "DropShadow.h"
#include "FloatingCapsule.h"
#include "KitFont.h"
#include "L10n.h"
#include "Motion.h"
#include "OneLineLabel.h"
#include "PlainText.h"
#include "ShapePainter.h"
#include "SymbolIcon.h"
#include "TextPainter.h"
#include "VT.h"

#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>

namespace velmora {

namespace {

const Motion hoverMotion = Motion::easeOut(0.12);

// "Configure": the primary capsule with the title in primary ink; hovering does not change its
// one gradient.
class ConfigureButton final : public ChromeButton {
public:
    // The hover motion only reaches the base class here; paintEvent() does not read the hover
    // value.
    explicit ConfigureButton(QWidget *parent)
        : ChromeButton(hoverMotion, parent)
    {
        setCursor(Qt::PointingHandCursor);
    }
    void setTitle(const QString &title)
    {
        setTitleText(title);
        // The size hint is measured from the title, so the row must ask for it again.
        updateGeometry();
    }
    QSize sizeHint() const override
    {
        const QFontMetricsF metrics(font());
        // Leaves 11 points on each side of the text and 5 above and below. toSize() rounds to the
        // nearest whole number, so the extra point keeps a fraction from being cut: 80.4 + 22 =
        // 102.4 becomes 102, then 103.
        return QSizeF(metrics.horizontalAdvance(title()) + 22, metrics.height() + 10).toSize() + QSize(1, 1);
    }
    // Hides QWidget::font() with the face for the current language, so that measuring and painting
    // use the same one.
    QFont font() const { return KitFont::system(12, QFont::DemiBold, language()); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF bounds = QRectF(rect());
        ShapePainter::fill(painter, bounds, ShapePainter::capsuleRadius(bounds),
                           VT::verticalGradient({VT::primaryFillTop(), VT::primaryFillBottom()}));
        TextPainter::line(painter, bounds, title(), font(), VT::primaryInk(), Qt::AlignCenter);
    }
};

// The close cross in a 20-point square, named for screen readers.
class CloseButton final : public ChromeButton {
public:
    explicit CloseButton(QWidget *parent)
        : ChromeButton(hoverMotion, parent)
    {
        setFixedSize(20, 20);
        setCursor(Qt::PointingHandCursor);
        // A virtual call made in the base constructor cannot reach this override, so the first
        // name and tool tip are set here.
        retranslate();
    }

protected:
    void retranslate() override
    {
        const QString name = L10n::tr(QStringLiteral("root.closeNotice"), language());
        setAccessibleName(name);
        setToolTip(PlainText::toolTip(name));
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // 4.75 + 10.5 + 4.75 = 20, which centres the cross in the fixed square.
        const QRectF symbol(QPointF(4.75, 4.75), QSizeF(10.5, 10.5));
        // The colour switches halfway through the hover motion; it is not blended.
        SymbolIcon::paint(painter, symbol, QStringLiteral("xmark"),
                          hoverValue() > 0.5 ? VT::textPrimary() : VT::textSecondary());
    }
};

} // namespace

DarkNewAppBanner::DarkNewAppBanner(AppModel &model, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_icon(new AppIconView(QString(), 26, 2, this))
    , m_message(new OneLineLabel(QString(), KitFont::system(12.5, QFont::DemiBold, model.language()),
                                 VT::textPrimary(), this))
    , m_configure(new ConfigureButton(this))
    , m_close(new CloseButton(this))
{
    setMaximumWidth(maximumWidth);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(10);
    row->addWidget(m_icon);
    row->addWidget(m_message, 1);
    row->addSpacing(8);
    row->addWidget(m_configure);
    row->addWidget(m_close);
    applyShadow();

    connect(m_configure, &QAbstractButton::clicked, this, &DarkNewAppBanner::configure);
    connect(m_close, &QAbstractButton::clicked, this, [this] { m_model.clearNotice(); });
    connect(&m_model, &AppModel::languageChanged, this, &DarkNewAppBanner::retranslate);
    retranslate();
}

void DarkNewAppBanner::setNotice(const NewAppNotice &notice)
{
    // Stored first, because retranslate() reads the application's name from it.
    m_notice = notice;
    m_icon->setPath(notice.app.url);
    retranslate();
}

// The shadow at rest, shared by the constructor and the end of a fade so that both look alike.
void DarkNewAppBanner::applyShadow()
{
    DropShadow::apply(this, VT::black(0.45), 16, QPointF(0, 6));
}

void DarkNewAppBanner::setOpacity(qreal opacity)
{
    // The fade while moving, the shadow at rest: a shadow at full strength under a fading banner
    // would outlast it.
    if (opacity >= 1) {
        // QWidget owns its graphics effect: passing null also deletes the fade.
        if (graphicsEffect())
            setGraphicsEffect(nullptr);
        if (!DropShadow::has(this))
            applyShadow();
        return;
    }
    DropShadow::apply(this, {}, 0, {});
    // One effect serves a whole fade: the first step creates it and later steps only change its
    // opacity. The cast gives null when there is no effect or one of another kind, which
    // setGraphicsEffect() then replaces and deletes.
    auto *fade = qobject_cast<QGraphicsOpacityEffect *>(graphicsEffect());
    if (!fade) {
        fade = new QGraphicsOpacityEffect(this);
        setGraphicsEffect(fade);
    }
    // Only the low end needs a limit, as values of 1 and above have returned already; -0.02
    // becomes 0.
    fade->setOpacity(std::max(opacity, 0.0));
}

void DarkNewAppBanner::retranslate()
{
    m_message->setTextFont(KitFont::system(12.5, QFont::DemiBold, m_model.language()));
    m_message->setText(m_model.t(QStringLiteral("root.newAppNotice"), {m_notice.app.name}));
    // The member has the base type because ConfigureButton is local to this source. The
    // constructor puts a ConfigureButton there and nothing reassigns it, so the static cast holds.
    static_cast<ConfigureButton *>(m_configure)
        ->setTitle(L10n::tr(QStringLiteral("root.configureAction"), m_model.language()));
}

void DarkNewAppBanner::configure()
{
    // Read before clearing: clearing the notice may hide this banner.
    const QString appPath = m_notice.app.url;
    m_model.clearNotice();
    m_model.openAppGuide(appPath);
}

void DarkNewAppBanner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    FloatingCapsule::paint(painter, QRectF(rect()), FloatingCapsule::noticeRim(), 0.75);
}

} // namespace velmora
