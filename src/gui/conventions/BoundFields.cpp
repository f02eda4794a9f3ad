#include "gui/conventions/BoundFields.h"

#include "store/DataControl.h"

#include <QLineEdit>

namespace lw {

FieldConversion storedAs(std::function<QVariant(const QString &typed)> stored)
{
    return {[](const QVariant &value) { return value.toString(); }, std::move(stored)};
}

BoundFields::BoundFields(store::DataControl &data, QObject *parent) : QObject(parent), data_(data)
{
    connect(&data_, &store::DataControl::currentChanged, this, &BoundFields::showCurrent);
}

QString BoundFields::Binding::shown(const QVariant &stored) const
{
    return conversion ? conversion.shown(stored) : stored.toString();
}

void BoundFields::bind(QLineEdit *box, const QString &column, FieldConversion conversion)
{
    bindings_.append({box, column, std::move(conversion)});
    const QVariant value = data_.field(column);
    shown_.insert(column, value);
    box->setText(bindings_.back().shown(value));
}

void BoundFields::showCurrent()
{
    shown_.clear();
    for (const Binding &binding : std::as_const(bindings_)) {
        const QVariant value = data_.field(binding.column);
        shown_.insert(binding.column, value);
        binding.box->setText(binding.shown(value));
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
        if (!binding.conversion)
            values.insert(binding.column, binding.box->text());
        else if (binding.box->isModified())
            values.insert(binding.column, binding.conversion.stored(binding.box->text()));
        else
            values.insert(binding.column, data_.field(binding.column));
    }
    return values;
}

QString BoundFields::shownText(const QLineEdit *box) const
{
    for (const Binding &binding : bindings_) {
        if (binding.box == box)
            return binding.shown(data_.field(binding.column));
    }
    return {};
}

void BoundFields::updateFromBoxes(bool beginEdit, const QVariantMap &alsoStored)
{
    if (beginEdit)
        data_.edit();
    QVariantMap stored = values();
    stored.insert(alsoStored);
    data_.update(stored, shown_);
}

} // namespace lw
