#include "NoticeColumn.h"

#include "AnimatedFlag.h"
#include "AppModel.h"
#include "DarkNewAppBanner.h"
#include "DarkStatusToast.h"
#include "FocusOrder.h"

#include <QWidget>

namespace velmora {

namespace {
const Spring noticeSpring{0.3, 0.84, 0};
const Spring statusSpring{0.28, 0.86, 0};
constexpr int sideMargin = 16;
} // namespace

NoticeColumn::NoticeColumn(AppModel &model, QWidget *root)
    : QObject(root)
    , m_model(model)
    , m_root(root)
    , m_banner(new DarkNewAppBanner(model, root))
    , m_toast(new DarkStatusToast(root))
    // Each item's flag repaints that item only: it moves and fades itself, and the window behind it
    // is repainted where it moved, not whole at every frame.
    , m_bannerShown(new AnimatedFlag(m_banner, Motion::spring(noticeSpring)))
    , m_toastShown(new AnimatedFlag(m_toast, Motion::spring(statusSpring)))
{
    m_banner->hide();
    m_toast->hide();
    connect(m_bannerShown, &AnimatedFlag::valueChanged, this, &NoticeColumn::relayout);
    connect(m_toastShown, &AnimatedFlag::valueChanged, this, &NoticeColumn::relayout);
    sync();
}

void NoticeColumn::sync()
{
    if (const auto &notice = m_model.notice()) {
        if (!(m_banner->notice() == *notice))
            m_banner->setNotice(*notice);
        m_banner->show();
        m_banner->raise();
    }
    m_bannerShown->set(m_model.notice().has_value());

    if (const auto &text = m_model.statusBanner()) {
        m_toast->setText(*text);
        m_toast->show();
        m_toast->raise();
    }
    m_toastShown->set(m_model.statusBanner().has_value());
    relayout();
}

QList<QWidget *> NoticeColumn::tabStops() const
{
    return FocusOrder::tabStops(m_banner);
}

void NoticeColumn::relayout()
{
    const int available = std::max(0, m_root->width() - 2 * sideMargin);
    // Items that have left stay hidden; an item leaving keeps its text until it is gone.
    const bool bannerVisible = m_bannerShown->isOn() || m_bannerShown->value() > 0.001;
    const bool toastVisible = m_toastShown->isOn() || m_toastShown->value() > 0.001;

    int y = topInset;
    auto place = [&](QWidget *item, qreal shown, bool visible) {
        if (!visible) {
            item->hide();
            return;
        }
        const QSize hint = item->sizeHint();
        // The banner spreads to its maximum width; the toast is as wide as its text.
        const int wanted = item == m_banner ? DarkNewAppBanner::maximumWidth : hint.width();
        const int width = std::min(wanted, available);
        const int height = hint.height();
        // Slides from just above the root's top edge into its place.
        const int restingY = y;
        const int slideY = int(restingY - (1.0 - shown) * (restingY + height));
        item->setGeometry((m_root->width() - width) / 2, slideY, width, height);
        item->show();
        y = restingY + int(height * std::clamp(shown, 0.0, 1.0)) + spacing;
    };
    place(m_banner, m_bannerShown->value(), bannerVisible);
    place(m_toast, m_toastShown->value(), toastVisible);
    m_toast->setOpacity(m_toastShown->value());
    m_banner->setOpacity(m_bannerShown->isOn() && m_bannerShown->value() >= 0.999 ? 1.0 : m_bannerShown->value());
}

} // namespace velmora
