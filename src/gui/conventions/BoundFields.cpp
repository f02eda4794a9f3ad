/*
 * Ties line edits to columns of a data control's current row. Whenever the current row changes,
 * the boxes are filled from it and shown_ keeps the raw values they came from; updateFromBoxes
 * later sends the boxes' contents together with those values. A conversion, where a binding has
 * one, shapes the text shown and the value stored.
 */
#include "gui/conventions/BoundFields.h"

#include "store/DataControl.h"

#include <QLineEdit>

#include <algorithm>

namespace lw {

FieldConversion storedAs(std::function<QVariant(const QString &typed)> stored)
{
    return {[](const QVariant &value) { return value.toString(); }, std::move(stored)};
}

BoundFields::BoundFields(store::DataControl &data, QObject *parent) : QObject(parent), data_(data)
{
    connect(&data_, &store::DataControl::currentChanged, this, &BoundFields::showCurrent);
}

QString shownAs(const FieldConversion &conversion, const QVariant &stored)
{
    return conversion ? conversion.shown(stored) : stored.toString();
}

void BoundFields::bind(QLineEdit *box, const QString &column, FieldConversion conversion)
{
    bindings_.append({box, column, std::move(conversion)});
    const QVariant value = data_.field(column);
    shown_.insert(column, value);
    box->setText(shownAs(bindings_.back().conversion, value));
}

void BoundFields::showCurrent()
{
    shown_.clear();
    for (const Binding &binding : std::as_const(bindings_)) {
        const QVariant value = data_.field(binding.column);
        shown_.insert(binding.column, value);
        // setText also clears the box's modified flag, on which values() relies.
        binding.box->setText(shownAs(binding.conversion, value));
    }
}

void BoundFields::showStored()
{
    data_.cancelUpdate();
    showCurrent();
}

QVariantMap BoundFields::values() const
{
    QVariantMap values;
    for (const Binding &binding : bindings_) {
        // With a conversion, an untouched box gives back the field's own value, so reading a
        // shortened text back cannot alter what is stored; only a typed text is converted.
        if (!binding.conversion)
            values.insert(binding.column, binding.box->text());
        else if (binding.box->isModified())
            values.insert(binding.column, binding.conversion.stored(binding.box->text()));
        else
            values.insert(binding.column, data_.field(binding.column));
    }
    return values;
}

ShownRow BoundFields::shownRow(const QList<const QLineEdit *> &boxes) const
{
    std::vector<ShownRow::Box> shown;
    QStringList columns;
    for (const QLineEdit *box : boxes) {
        const auto bound = std::find_if(bindings_.begin(), bindings_.end(), [&](const Binding &binding) { return binding.box == box; });
        if (bound == bindings_.end()) {
            // Keeps the place, so that text(2) still means the third box asked for; an unbound box
            // reads as empty.
            shown.push_back({});
            continue;
        }
        shown.push_back({&bound->conversion, data_.columnIndex(bound->column)});
        columns.append(bound->column);
    }
    // The row points into bindings_, so bind must not be called while it is in use.
    return {data_, std::move(shown), std::move(columns)};
}

ShownRow::ShownRow(const store::DataControl &data, std::vector<Box> boxes, QStringList columns)
    : data_(data), boxes_(std::move(boxes)), columns_(std::move(columns))
{
}

QString ShownRow::text(qsizetype box) const
{
    const Box &shown = boxes_[size_t(box)];
    return shown.conversion ? shownAs(*shown.conversion, data_.currentValueAt(shown.place)) : QString();
}

void BoundFields::updateFromBoxes(bool beginEdit, const QVariantMap &alsoStored)
{
    if (beginEdit)
        data_.edit();
    QVariantMap stored = values();
    // For a column in both, alsoStored wins over the box.
    stored.insert(alsoStored);
    data_.update(stored, shown_);
}

} // namespace lw
