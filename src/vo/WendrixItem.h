#pragma once

#include "utils/Formats.h"
#include "utils/UniqueIds.h"
#include "vo/RareText.h"
#include "vo/Record.h"

/// A record that is uploaded, deleted and restored. A kind overrides the operations that apply to it.
class IWendrixItem : public Record
{
public:
    enum class Force : bool { No, Yes };
    enum class Save : bool { No, Yes };

    virtual QString label() const = 0;

    virtual bool isChanged() const = 0;
    virtual void setChanged(bool changed) = 0;
    virtual bool isDeleted() const = 0;

    /// Whether the record waits for the upload.
    bool isPending() const { return isChanged() || isDeleted(); }

    /// The kind's key field: 0 or more from the server, below NO_KEY while it is temporary.
    virtual double pkId() const = 0;
    virtual void setPkId(double key) = 0;

    /// Puts the server's key in place of a temporary one, here and in every record that refers to it.
    virtual void updatePkId(double /*newKey*/) { }

    /// Flags the record and its dependants deleted. Those that the server never knew leave their lists at
    /// once, and with force all do.
    virtual void removeItem(Force = Force::No) { }
    virtual void removeChildren(double /*parentKey*/, Force = Force::No) { }

    /// Undoes removeItem() for the record and its dependants.
    virtual void restoreItem(Save = Save::Yes) { }
};

/// An IWendrixItem that carries its flags itself and names its key field as `T::key`.
template <class T>
class WendrixItem : public RecordOf<T, IWendrixItem>
{
public:
    bool changed = false;
    bool deleted = false;

    bool isChanged() const final { return changed; }
    void setChanged(bool value) final { this->assign("changed", changed, value); }
    bool isDeleted() const final { return deleted; }
    void setDeleted(bool value) { this->assign("deleted", deleted, value); }

    double pkId() const final { return this->self().*T::key; }
    void setPkId(double key) final
    {
        const double oldKey = pkId();
        if (this->set(T::key, key))
            this->notify({"pkId", oldKey, key});
    }
};

/// A record that can be made on the device. The server tells a repeated upload by its `appUUID`.
template <class T>
class IWendrixUniqueItem : public WendrixItem<T>
{
public:
    RareText appPkId;
    RareText appUUID;

    void setTemporaryPrimaryKey(double key)
    {
        this->setPkId(key);
        this->assign("appPkId", appPkId, WendrixUtils::getNumberString(key));
        this->assign("appUUID", appUUID, WendrixUtils::createUID());
    }
};

/// A lookup entry that is found by its key.
template <class T>
concept IWendrixCollectionItem = requires(const T &item)
{
    double{item.pkId()};
};
