#pragma once

#include "ChromeButton.h"
#include "ContentRow.h"

namespace velmora {

// A ready-made prompt shown in full, copied with one click anywhere on the box. The owner writes
// the pasteboard when `copyRequested()` arrives; the box shows the copied feedback for 1.8 seconds
// after the latest copy. Raising `externalCopyToken` shows the feedback for a copy made elsewhere.
class TriggerPromptBox : public ChromeButton {
    Q_OBJECT
public:
    TriggerPromptBox(const QString &prompt, const QString &label, const QColor &accent, bool compact,
                     int externalCopyToken = 0, QWidget *parent = nullptr);

    void setPrompt(const QString &prompt);
    void setLabel(const QString &label);  // already localised by the caller
    void setAccent(const QColor &accent) { m_accent = accent; }  // accepted; the look does not read it
    void setCompact(bool compact);
    void setExternalCopyToken(int token);

    QString prompt() const { return m_prompt; }
    QString label() const { return title(); }
    QColor accent() const { return m_accent; }
    bool isCompact() const { return m_compact; }
    int externalCopyToken() const { return m_externalCopyToken; }
    bool isShowingCopied() const { return m_copied->isOn(); }

    // Starts the copied feedback.
    void triggerCopyVisual();

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void copyRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void retranslate() override;
    qreal outlineRadius() const override;

private:
    struct Metrics;
    Metrics metrics() const;
    ContentRow copyPill() const;
    qreal headerHeight(const Metrics &m) const;
    void geometryChanged();

    QString m_prompt;
    QColor m_accent;
    bool m_compact;
    int m_externalCopyToken;
    qint64 m_copyEpoch = 0;
    AnimatedFlag *m_copied;
};

} // namespace velmora
