#pragma once
// Components: the ownership tree of the platform. A component frees the
// components it owns when it is destroyed (the last created first); a
// component destroyed on its own first leaves its owner's list. A component
// without owner is freed by the code that created it (Free or delete).

#include "platform/rtl/SysUtils.h"
#include "platform/rtl/System.h"
#include "platform/vcl/Sets.h"

#include <vector>

// Raised for a component name that is not a valid identifier or that its
// owner already holds.
class EComponentError : public Exception {
public:
    using Exception::Exception;
};

// Keys and buttons held during an input event.
enum TShiftStateItem { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = Set<TShiftStateItem>;

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;

    TComponent* Owner() const { return FOwner; }

    // The components this one owns, in the order they were inserted.
    Integer ComponentCount() const { return static_cast<Integer>(FComponents.size()); }
    TComponent* Components(Integer Index) const;
    // The owned component of that name (case-insensitive), or nullptr.
    TComponent* FindComponent(const AnsiString& AName) const;
    void InsertComponent(TComponent* AComponent);
    void RemoveComponent(TComponent* AComponent);

    const AnsiString& Name() const { return FName; }
    // An identifier (letters, digits, '_', not starting with a digit) or
    // empty; unique among the owner's components, ignoring case.
    virtual void SetName(const AnsiString& NewName);

    Integer Tag() const { return FTag; }
    void SetTag(Integer Value) { FTag = Value; }

    // True from the start of the object's destruction on: controls then stop
    // re-aligning and notifying their peers.
    bool IsDestroying() const { return FDestroying; }

protected:
    // Marks the object as being destroyed; every destructor of the control
    // classes calls it first.
    void Destroying() { FDestroying = true; }

private:
    TComponent* FOwner = nullptr;
    std::vector<TComponent*> FComponents;
    AnsiString FName;
    Integer FTag = 0;
    bool FDestroying = false;
};
