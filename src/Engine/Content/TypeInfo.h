#pragma once

#include "Engine/Core/Object.h"

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace Engine
{

class Container;
class ContentNode;
class Copier;
class Reader;

enum FieldNeed
{
    Optional,
    /// Content must give it; a reference, list or text must not be empty.
    Required
};

/// How to read and copy the values of one C++ type.
struct ValueCodec
{
    TypeId type;
    void (*read)(void* value, const ContentNode& node, Reader& reader);
    void (*copy)(const void* from, void* to, const Copier& copier);
    bool (*isEmpty)(const void* value);
};

struct FieldInfo
{
    std::string_view name;
    FieldNeed need;
    const ValueCodec* codec;
    /// A pointer to the member, with its type erased, and the function that knows it.
    std::array<std::byte, sizeof(void*)> member;
    void* (*locate)(void* object, const FieldInfo& field);
};

/// A method that content may call, with the arguments that content gave it.
class ActionCall
{
public:
    virtual ~ActionCall() = default;
    virtual size_t ParameterCount() const = 0;
    /// Whether the method's one parameter is of that type.
    virtual bool Takes(TypeId type) const = 0;
    virtual void ReadArguments(const std::vector<ContentNode>& nodes, Reader& reader) = 0;
    virtual std::unique_ptr<ActionCall> Clone(const Copier& copier) const = 0;
    /// `passed`, when not null, stands in for the one argument.
    virtual void Call(Object& target, const void* passed) const = 0;
};

/// What a class has said of itself in `Describe`. Objects are passed as a `void*` to exactly this class.
struct TypeInfo
{
    struct BoundField
    {
        const FieldInfo* info = nullptr;
        void* value = nullptr;
    };

    struct Rule
    {
        std::function<bool(const void* object)> holds;
        std::string_view problem;
    };

    std::string_view name;
    const std::type_info* cppType = nullptr;
    const TypeInfo* base = nullptr;
    void* (*toBase)(void* object) = nullptr;
    /// Null for an abstract class, or one that is no `Object`.
    std::unique_ptr<Object> (*create)() = nullptr;
    void (*construct)(void* object, Container& container) = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<std::pair<std::string_view, std::shared_ptr<const ActionCall>>> actions;
    std::vector<Rule> rules;
    /// For assets: the folder under `content/`, and the file ending if they are not YAML.
    std::string_view folder;
    std::string_view extension;

    bool IsA(const TypeInfo& other) const;
    bool IsNamed(std::string_view className) const;
    /// These include the bases.
    BoundField FindField(void* object, std::string_view fieldName) const;
    const ActionCall* FindAction(std::string_view actionName) const;
    void ReadField(void* object, const ContentNode& entry, Reader& reader) const;
    /// Reads a map of fields, then checks the object unless the reader is lenient.
    void Read(void* object, const ContentNode& node, Reader& reader) const;
    /// Fails at `where` when a required field is empty or a rule does not hold.
    void Check(void* object, const ContentNode& where) const;
    void Copy(const void* from, void* to, const Copier& copier) const;
    void Inject(void* object, Container& container) const;
};

template <class T>
const TypeInfo& TypeOf();

} // namespace Engine
