// Users, groups, privileges and options.
#include <algorithm>

#include "StandIn/Server/Execution/Schema/Statements.h"

namespace StandIn::Sql::Schema {
namespace {

using Privilege = Ast::GrantPrivilege::Privilege;

constexpr Code kNotAGroup{-123, "42W03"};
constexpr Code kUserOwnsObjects{-128, "55W03"};

template <class T>
void Include(std::vector<T>& set, const T& element, bool included) {
    // Erasing first keeps an element from being listed twice when it is added again. Removing one
    // that is absent changes nothing.
    std::erase(set, element);
    if (included)
        set.push_back(element);
}

std::vector<Right> RightsOf(Privilege::Kind kind) {
    using enum Privilege::Kind;
    switch (kind) {
    // ALL stands for the rights on tables only. EXECUTE and USAGE are left out, since Run sends
    // those to routines and sequences.
    case All:
        return {Right::Select, Right::Insert,     Right::Delete, Right::Update,
                Right::Alter,  Right::References, Right::Load,   Right::Truncate};
    case Select:
        return {Right::Select};
    case Insert:
        return {Right::Insert};
    case Update:
        return {Right::Update};
    case Delete:
        return {Right::Delete};
    case Alter:
        return {Right::Alter};
    case References:
        return {Right::References};
    case Load:
        return {Right::Load};
    case Truncate:
        return {Right::Truncate};
    case Execute:
        return {Right::Execute};
    case Usage:
        break;
    }
    return {Right::Usage};
}

// Whoever holds this very right with the grant option may pass it on; anyone else must satisfy
// RequireOwner. The grantee is compared with the user's own id, so an option held by one of the
// user's groups does not count here.
void RequireMayGrant(const Object& object, Right right, const SchemaContext& context) {
    const auto passesOn = [&](const Grant& grant) {
        return grant.right == right && grant.withGrantOption && grant.grantee == context.user;
    };
    if (std::ranges::none_of(object.grants, passesOn))
        RequireOwner(object, context);
}

// A grant matches a held one only if grantee, right, column and grantor agree, so the same right
// from two grantors is held twice. A revocation disregards the grantor, and without a column it
// takes the column grants too. If a user holds UPDATE on a and on b, revoking UPDATE (a) leaves b,
// while revoking UPDATE removes both.
void Apply(std::vector<Grant>& grants, const Grant& change, bool revoke) {
    const auto affected = [&](const Grant& held) {
        return held.grantee == change.grantee && held.right == change.right &&
               (SameName(held.column, change.column) || (revoke && change.column.empty())) &&
               (revoke || held.grantor == change.grantor);
    };
    if (revoke)
        std::erase_if(grants, affected);
    else if (const auto held = std::ranges::find_if(grants, affected); held != grants.end())
        held->withGrantOption |= change.withGrantOption;
    else
        grants.push_back(change);
}

template <class T>
void ChangeGrants(Ast::ObjectKind kind, const Ast::GrantPrivilege& statement, const SchemaContext& context) {
    // All changes go to a copy that is stored once at the end, so a refused right or an unknown
    // column leaves the stored object as it was.
    T object = *Get<T>(kind, statement.object, context);
    const UserId grantor = statement.grantor.empty() ? context.user : context.catalog.GetUser(statement.grantor)->id;
    // Granting in another user's name is for administrators. RequireMayGrant still tests the
    // current user, not the named grantor.
    if (grantor != context.user)
        RequireAdministrator(context);

    for (const Privilege& privilege : statement.privileges) {
        // The ids are discarded. The call is made for its errors, as ColumnIds throws on an
        // unknown column or one listed twice.
        if constexpr (std::is_same_v<T, Table>)
            ColumnIds(object, privilege.columns);
        for (const Right right : RightsOf(privilege.kind)) {
            RequireMayGrant(object, right, context);
            for (const std::string& user : statement.users)
                for (const std::string& column : privilege.columns.empty() ? Ast::Names(1) : privilege.columns)
                    Apply(object.grants,
                          {context.catalog.GetUser(user)->id, grantor, right, statement.withGrantOption, column},
                          statement.revoke);
        }
    }
    context.catalog.Put(std::move(object));
}

// What a dropped user granted stays, in the name of the object's owner.
template <class T>
void ForgetUser(const User& user, Catalog& catalog) {
    for (const auto& stored : catalog.All<T>()) {
        // Objects stored earlier in this loop have already been changed when this throws, so the
        // caller must run inside a transaction that undoes them.
        if (stored->owner == user.id)
            throw Error(kUserOwnsObjects, "Cannot drop user '" + user.name + "', who owns '" + stored->name + "'");
        // Objects whose grants do not mention the user are not stored again.
        if (std::ranges::none_of(stored->grants, [&](const Grant& grant) {
                return grant.grantee == user.id || grant.grantor == user.id;
            }))
            continue;
        T object = *stored;
        std::erase_if(object.grants, [&](const Grant& grant) { return grant.grantee == user.id; });
        for (Grant& grant : object.grants)
            if (grant.grantor == user.id)
                grant.grantor = object.owner;
        catalog.Put(std::move(object));
    }
}

// Takes the group out of every user's list of groups. The user is stored again only if erase
// removed something.
void DisbandGroup(UserId group, Catalog& catalog) {
    for (const UserPtr& stored : catalog.All<User>())
        if (User member = *stored; std::erase(member.groups, group) > 0)
            catalog.Put(std::move(member));
}

} // namespace

void Run(const Ast::DefineUser& statement, const SchemaContext& context) {
    using Kind = Ast::DefineUser::Kind;
    // ALTER asks for a user that has to exist. The other kinds accept null, which leads to a new
    // user below, and GRANT CONNECT on an existing name changes that user instead of failing.
    const UserPtr old = statement.kind == Kind::Alter ? context.catalog.GetUser(statement.name)
                                                      : context.catalog.FindUser(statement.name);
    if (old && statement.kind == Kind::Create)
        throw AlreadyExists(statement.name);
    User user;
    if (old) {
        user = *old;
    } else {
        // A user is its own owner. RequireOwner below therefore lets existing users change
        // themselves, while a new user's fresh id differs from the current user's and so calls for
        // an administrator.
        user.id = user.owner = context.catalog.NewId();
        user.name = statement.name;
    }
    RequireOwner(user, context);
    // A given password is set. Without one, GRANT CONNECT clears the stored hash, and CREATE and
    // ALTER leave it alone.
    if (statement.password)
        user.SetPassword(*statement.password);
    else if (statement.kind == Kind::GrantConnect)
        user.passwordHash.reset();
    context.catalog.Put(std::move(user));
}

void DropUser(const User& user, const SchemaContext& context) {
    RequireAdministrator(context);
    // Ids up to and including kDboUser are reserved, and nobody can drop the user they are working
    // as.
    if (user.id <= kDboUser || user.id == context.user)
        throw Error(kPermissionDenied, "Permission denied: user '" + user.name + "' cannot be dropped");
    // Each of these throws if the user still owns an object of that type, so the user is removed
    // only after all four have passed. After that, no grant or membership refers to the id any
    // more.
    ForgetUser<Table>(user, context.catalog);
    ForgetUser<Routine>(user, context.catalog);
    ForgetUser<Event>(user, context.catalog);
    ForgetUser<Sequence>(user, context.catalog);
    DisbandGroup(user.id, context.catalog);
    context.catalog.Remove(user);
}

void Run(const Ast::GrantAuthority& statement, const SchemaContext& context) {
    RequireAdministrator(context);
    for (const std::string& name : statement.users) {
        User user = *context.catalog.GetUser(name);
        // The new value of each authority replaces the old one, so granting twice and revoking
        // what is not held both pass silently.
        for (const std::string& authority : statement.authorities)
            Include(user.authorities, authority, !statement.revoke);
        const UserPtr stored = context.catalog.Put(std::move(user));
        // A user without GROUP can have no members, so revoking that authority ends the
        // memberships as well. For a user who never was a group this finds nothing to change. The
        // stored copy is asked because the local one has been moved from.
        if (!stored->Has("GROUP"))
            DisbandGroup(stored->id, context.catalog);
    }
}

void Run(const Ast::GrantMembership& statement, const SchemaContext& context) {
    for (const std::string& groupName : statement.groups) {
        const UserPtr group = context.catalog.GetUser(groupName);
        // The group's own user may manage its members; everyone else has to be an administrator.
        if (group->id != context.user)
            RequireAdministrator(context);
        if (!group->Has("GROUP"))
            throw Error(kNotAGroup, "User '" + group->name + "' is not a user group");
        for (const std::string& name : statement.users) {
            User user = *context.catalog.GetUser(name);
            // Granting a membership twice is an error, whereas revoking one that does not exist
            // passes silently.
            if (!statement.revoke && std::ranges::count(user.groups, group->id))
                throw Error(kAlreadyMember,
                            "User '" + user.name + "' already has membership in group '" + group->name + "'");
            Include(user.groups, group->id, !statement.revoke);
            context.catalog.Put(std::move(user));
        }
    }
}

void Run(const Ast::GrantPrivilege& statement, const SchemaContext& context) {
    // The first privilege decides for the whole statement which type of object is meant, so the
    // list must not be empty.
    const Privilege::Kind kind = statement.privileges.front().kind;
    if (kind == Privilege::Kind::Execute)
        ChangeGrants<Routine>(Ast::ObjectKind::Procedure, statement, context);
    else if (kind == Privilege::Kind::Usage)
        ChangeGrants<Sequence>(Ast::ObjectKind::Sequence, statement, context);
    else
        ChangeGrants<Table>(Ast::ObjectKind::Table, statement, context);
}

void Run(const Ast::SetOption& statement, const SchemaContext& context) {
    // An empty user name means the current user. Options of anyone else fall under RequireOwner.
    User user =
        statement.user.empty() ? *context.catalog.GetUser(context.user) : *context.catalog.GetUser(statement.user);
    RequireOwner(user, context);
    // A statement without a value removes the option, which is not the same as storing an empty
    // one.
    if (statement.value)
        user.options[statement.name] = *statement.value;
    else
        user.options.erase(statement.name);
    context.catalog.Put(std::move(user));
}

} // namespace StandIn::Sql::Schema
