#pragma once

#include <QList>
#include <QObject>
#include <QRect>

class QWidget;

namespace velmora {

class AnimatedFlag;
class AppModel;
class DarkNewAppBanner;
class DarkStatusToast;

// The new-app banner over the status toast, centred, 54 points from the top of the root view.
// Each slides in from the top edge when it appears and back out when it goes. Only the banner
// takes clicks: the toast lets them through to the screen below.
class NoticeColumn final : public QObject {
    Q_OBJECT

public:
    static constexpr int topInset = 54;
    static constexpr int spacing = 8;

    NoticeColumn(AppModel &model, QWidget *root);

    // Follows the model's notice and status text.
    void sync();
    // Places the two within the root's rectangle.
    void relayout();

    // The banner's buttons, which Tab reaches after the screen.
    QList<QWidget *> tabStops() const;

    DarkNewAppBanner *banner() const { return m_banner; }
    DarkStatusToast *toast() const { return m_toast; }

private:
    AppModel &m_model;
    QWidget *m_root;
    DarkNewAppBanner *m_banner;
    DarkStatusToast *m_toast;
    AnimatedFlag *m_bannerShown;
    AnimatedFlag *m_toastShown;
};

} // namespace velmora
