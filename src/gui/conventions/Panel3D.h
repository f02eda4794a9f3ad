#pragma once

#include <QColor>
#include <QLabel>

namespace lw {

// A raised panel carrying a caption: under each picture button, and the launch and grouping
// panels. It can be clicked like the button it belongs to, and its background marks the
// operation under way.
class Panel3D : public QLabel {
    Q_OBJECT
public:
    Panel3D(const QString &objectName, const QString &caption, QWidget *parent = nullptr);

    // Underlines the caption's letter at `position` and presses the buddy button on Alt and that
    // letter. The caption's text stays as it is, so no '&' ever shows up in it.
    void setMnemonic(qsizetype position);
    // The underlined letter, or a null character.
    QChar mnemonic() const;

signals:
    void clicked();

protected:
    bool event(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    qsizetype mnemonicAt_ = -1;
    int shortcutId_ = 0;
};

// A raised 3-D panel that groups other controls, such as the list and the fields of a window.
QFrame *makeGroupingPanel(QWidget *parent, const QString &objectName = {});

// Background of a label or panel, as the highlight conventions set and read it.
void setBackColour(QWidget *widget, const QColor &colour);
QColor backColour(const QWidget *widget);
// The red a warning is written in on the given surface: dark on a light one, light on a dark
// one, either legible at 4.5:1 or better.
QColor warningColour(const QColor &surface);

} // namespace lw
