#pragma once

#include "views/controls/FieldText.h"

#include <QString>

/// A form's text field that shows one text of its record and stores it as typed, without the white space
/// around it. A form lists such fields in a table and fills and reads them through the two functions below.
template <class Form, class Record>
struct PlainTextField
{
    FieldText *const Form::*control;
    QString Record::*value;
};

template <class Form, class Record, std::size_t n>
void fillPlainTextFields(const Form &form, const PlainTextField<Form, Record> (&fields)[n],
                         const Record &record)
{
    for (const auto &field : fields)
        (form.*field.control)->setText(record.*field.value);
}

template <class Form, class Record, std::size_t n>
void readPlainTextFields(const Form &form, const PlainTextField<Form, Record> (&fields)[n], Record &record)
{
    for (const auto &field : fields)
        record.*field.value = (form.*field.control)->text().trimmed();
}
