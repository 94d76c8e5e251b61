#include "HomeHero.h"

#include "AppBundleIcon.h"
#include "DropShadow.h"
#include "OneLineLabel.h"
#include "VT.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPainter>
#include <QVBoxLayout>

namespace velmora {

namespace {
constexpr int iconSize = 64;

class HeroIcon final : public QWidget {
public:
    explicit HeroIcon(QWidget *parent) : QWidget(parent), m_image(HomeHero::appIconImage())
    {
        setFixedSize(iconSize, iconSize);
        DropShadow::apply(this, VT::black(0.45), 16, QPointF(0, 7));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        QSizeF drawn = m_image.deviceIndependentSize();
        drawn.scale(width(), height(), Qt::KeepAspectRatio);
        painter.drawImage(QRectF(QPointF((width() - drawn.width()) / 2, (height() - drawn.height()) / 2), drawn), m_image);
    }

private:
    QImage m_image;
};
} // namespace

HomeHero::HomeHero(QWidget *parent)
    : QWidget(parent)
    , m_icon(new HeroIcon(this))
    , m_title(new OneLineLabel(QString(), QFont(), VT::textPrimary(), this))
    , m_subtitle(new OneLineLabel(QString(), QFont(), VT::textSecondary(), this))
{
    m_title->setAlignment(Qt::AlignCenter);
    m_subtitle->setAlignment(Qt::AlignCenter);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_icon, 0, Qt::AlignHCenter);
    column->addSpacing(11);
    column->addWidget(m_title);
    column->addSpacing(4);
    column->addWidget(m_subtitle);
}

void HomeHero::setTexts(const QString &title, const QString &subtitle)
{
    m_title->setText(title);
    m_subtitle->setText(subtitle);
}

void HomeHero::setFonts(const QFont &title, const QFont &subtitle)
{
    m_title->setTextFont(title);
    m_subtitle->setTextFont(subtitle);
}

QString HomeHero::title() const
{
    return m_title->text();
}

QString HomeHero::subtitle() const
{
    return m_subtitle->text();
}

QPoint HomeHero::iconCenter() const
{
    return m_icon->geometry().center();
}

QImage HomeHero::appIconImage()
{
    const int pixels = iconSize * 2;
    const QString bundledPath = QCoreApplication::applicationDirPath() + QStringLiteral("/AppIcon.icns");
    const QImage bundled = QFileInfo(bundledPath).isFile() ? QImageReader(bundledPath).read() : QImage();
    if (!bundled.isNull())
        return bundled.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QIcon windowIcon = QGuiApplication::windowIcon();
    if (!windowIcon.isNull())
        return windowIcon.pixmap(pixels, pixels).toImage();
    return AppBundleIcon::genericIcon(pixels);
}

} // namespace velmora
