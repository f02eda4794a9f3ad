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
    box->setText(data_.field(column).toString());
}

void BoundFields::showCurrent()
{
    for (const Binding &binding : std::as_const(bindings_))
        binding.box->setText(data_.field(binding.column).toString());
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
    data_.update(values());
}

} // namespace lw
