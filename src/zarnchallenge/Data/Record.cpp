/*
 * Creates the shared JSON value, either in the constructor or at the first edit.
 */
#include "zarnchallenge/Data/Record.hpp"

#include <nlohmann/json.hpp>

namespace zarn {

Record::Record(const rt::Json& value) {
    if (value.is_object())
        mValue = std::make_shared<rt::Json>(value);
}

const rt::Json& Record::json() const {
    // Static, because the reference handed out must outlive the call.
    static const rt::Json null;
    return mValue ? *mValue : null;
}

rt::Json& Record::edit(const std::string& name) {
    if (!mValue)
        mValue = std::make_shared<rt::Json>(rt::Json::object());
    return (*mValue)[name];
}

} // namespace zarn
