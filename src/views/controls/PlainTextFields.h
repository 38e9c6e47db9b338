#pragma once

#include "views/controls/FieldText.h"
#include "vo/RareText.h"

#include <QString>

#include <variant>

/// A form's text field that shows one text of its record and stores it as typed, by default without the white
/// space around it. A form lists such fields in a table and fills and reads them through the two functions
/// below.
template <class Form, class Record>
struct PlainTextField
{
    FieldText *const Form::*control;
    std::variant<QString Record::*, RareText Record::*> value;
};

template <class Form, class Record, std::size_t n>
void fillPlainTextFields(const Form &form, const PlainTextField<Form, Record> (&fields)[n],
                         const Record &record)
{
    for (const auto &field : fields)
        std::visit([&](auto value) { (form.*field.control)->setText(record.*value); }, field.value);
}

/// Whether a form stores its texts without the white space around them, or with it, as the appointment
/// dialog does.
enum class Around { Trimmed, Kept };

template <class Form, class Record, std::size_t n>
void readPlainTextFields(const Form &form, const PlainTextField<Form, Record> (&fields)[n], Record &record,
                         Around around = Around::Trimmed)
{
    for (const auto &field : fields) {
        const QString text = (form.*field.control)->text();
        std::visit([&](auto value) { record.*value = around == Around::Trimmed ? text.trimmed() : text; },
                   field.value);
    }
}
