#pragma once

#include <QWidget>
#include <functional>

class QVBoxLayout;

namespace velmora {

class AppModel;
class VantelTopBar;

// A stand-in screen until the real one lands: the top bar (drag strip, back, pin) over a column
// of buttons that call the model. It refills itself in one queued step after the model changes.
class PlaceholderScreen : public QWidget {
    Q_OBJECT

public:
    explicit PlaceholderScreen(AppModel &model, bool showsBack, QWidget *parent = nullptr);

protected:
    // Sets the title and adds the buttons and notes; runs on every refill.
    virtual void fill() = 0;

    void setTitle(const QString &title);
    void addButton(const QString &title, std::function<void()> action, bool primary = false);
    void addNote(const QString &text);
    // A widget kept across refills above the buttons (a drag card, updated in place by fill()).
    void setCard(QWidget *card);
    // Shows or hides that widget; one whose drag runs stays shown until a later refill.
    void showCard(QWidget *card, bool shown);
    void scheduleRefill();

    AppModel &m_model;

private:
    void refill();
    void applyMargins();

    VantelTopBar *m_topBar;
    QWidget *m_content = nullptr;
    QVBoxLayout *m_column = nullptr;
    QVBoxLayout *m_holderLayout = nullptr;
    QVBoxLayout *m_body;
    bool m_refillScheduled = false;
};

} // namespace velmora
