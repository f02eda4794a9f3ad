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

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// A raised 3-D panel that groups other controls, such as the list and the fields of a window.
QFrame *makeGroupingPanel(QWidget *parent, const QString &objectName = {});

// Background of a label or panel, as the highlight conventions set and read it.
void setBackColour(QWidget *widget, const QColor &colour);
QColor backColour(const QWidget *widget);

} // namespace lw
