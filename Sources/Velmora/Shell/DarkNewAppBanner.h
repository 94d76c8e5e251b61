#pragma once

#include "NewAppNotice.h"

#include <QWidget>

namespace velmora {

class AppIconView;
class AppModel;
class OneLineLabel;
class ChromeButton;

// The notice of a newly installed application: its icon and name, a button that opens its guide
// and a close button; both buttons clear the model's notice.
class DarkNewAppBanner final : public QWidget {
    Q_OBJECT

public:
    static constexpr int maximumWidth = 380;

    DarkNewAppBanner(AppModel &model, QWidget *parent = nullptr);

    void setNotice(const NewAppNotice &notice);
    const NewAppNotice &notice() const { return m_notice; }
    ChromeButton *configureButton() const { return m_configure; }
    ChromeButton *closeButton() const { return m_close; }
    // While it comes and goes; fully shown, it casts its shadow instead.
    void setOpacity(qreal opacity);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void retranslate();
    void configure();
    void applyShadow();

    AppModel &m_model;
    NewAppNotice m_notice;
    AppIconView *m_icon;
    OneLineLabel *m_message;
    ChromeButton *m_configure;
    ChromeButton *m_close;
};

} // namespace velmora
