#include "gui/conventions/BoundFields.h"

#include "store/DataControl.h"

#include <QLineEdit>

namespace lw {

BoundFields::BoundFields(store::DataControl &data, QObject *parent) : QObject(parent), data_(data)
{
    connect(&data_, &store::DataControl::currentChanged, this, &BoundFields::showCurrent);
}

void BoundFields::bind(QLineEdit *box, const QString &column)
{
    bindings_.append({box, column});
    const QVariant value = data_.field(column);
    shown_.insert(column, value);
    box->setText(value.toString());
}

void BoundFields::showCurrent()
{
    shown_.clear();
    for (const Binding &binding : std::as_const(bindings_)) {
        const QVariant value = data_.field(binding.column);
        shown_.insert(binding.column, value);
        binding.box->setText(value.toString());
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
    for (const Binding &binding : bindings_)
        values.insert(binding.column, binding.box->text());
    return values;
}

QString BoundFields::shownText(const QLineEdit *box) const
{
    for (const Binding &binding : bindings_) {
        if (binding.box == box)
            return data_.field(binding.column).toString();
    }
    return {};
}

void BoundFields::updateFromBoxes(bool beginEdit)
{
    if (beginEdit)
        data_.edit();
    data_.update(values(), shown_);
}

} // namespace lw
