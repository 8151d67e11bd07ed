// GRANT, REVOKE and SET OPTION.
#include "StandIn/Server/Syntax/Grammar.h"

namespace StandIn::Sql::Ast {

Grammar::StatementNode Grammar::GrantOrRevoke(bool revoke) {
    using Kind = GrantPrivilege::Privilege::Kind;
    if (AcceptAny({"membership in group", "role"}))
        return Definition{GrantMembership{revoke, IdentifierList(), Grantees(revoke)}};
    if (AtAny({"connect", "dba", "resource", "group", "backup", "validate", "remote dba"}))
        return Authorities(revoke);

    GrantPrivilege grant;
    grant.revoke = revoke;
    if (const auto kind = AcceptOneOf<Kind>({{"execute on", Kind::Execute}, {"usage on sequence", Kind::Usage}})) {
        grant.privileges.push_back({*kind, {}});
    } else {
        grant.privileges = CommaList([this] {
            return GrantPrivilege::Privilege{ExpectOneOf<Kind>({{"all privileges", Kind::All},
                                                                {"all", Kind::All},
                                                                {"select", Kind::Select},
                                                                {"insert", Kind::Insert},
                                                                {"update", Kind::Update},
                                                                {"delete", Kind::Delete},
                                                                {"alter", Kind::Alter},
                                                                {"references", Kind::References},
                                                                {"load", Kind::Load},
                                                                {"truncate", Kind::Truncate}}),
                                             OptionalColumnList()};
        });
        Expect("on");
    }
    grant.object = ObjectName();
    grant.users = Grantees(revoke);
    grant.withGrantOption = !revoke && Accept("with grant option");
    if (!revoke && Accept("from"))
        grant.grantor = Identifier();
    return Definition{std::move(grant)};
}

// CONNECT makes or drops the user, so with other authorities or several users this is a batch.
Grammar::StatementNode Grammar::Authorities(bool revoke) {
    const std::size_t position = Position();
    GrantAuthority grant;
    grant.revoke = revoke;
    grant.authorities = CommaList([this] {
        return ExpectOneOf<std::string>({{"connect", "CONNECT"},
                                         {"dba", "DBA"},
                                         {"resource", "RESOURCE"},
                                         {"group", "GROUP"},
                                         {"backup", "BACKUP"},
                                         {"validate", "VALIDATE"},
                                         {"remote dba", "REMOTE DBA"}});
    });
    grant.users = Grantees(revoke);
    if (std::erase(grant.authorities, "CONNECT") == 0)
        return Definition{std::move(grant)};

    Block batch;
    batch.scoped = false;
    const auto add = [&](DefinitionNode node) {
        batch.body.push_back(MakeStatement(Definition{std::move(node)}, position));
    };
    const auto password = !revoke && grant.users.size() == 1 ? OptionalPassword() : std::nullopt;
    for (const std::string& user : grant.users) {
        if (revoke)
            add(Drop{ObjectKind::User, {{}, user}, {}, false});
        else
            add(DefineUser{DefineUser::Kind::GrantConnect, user, password});
    }
    if (!revoke && !grant.authorities.empty())
        add(std::move(grant));
    return batch;
}

Names Grammar::Grantees(bool revoke) {
    Expect(revoke ? "from" : "to");
    return IdentifierList();
}

std::optional<std::string> Grammar::OptionalPassword() {
    if (!Accept("identified by"))
        return std::nullopt;
    return IdentifierOrString();
}

SetOption Grammar::OptionSetting() {
    SetOption option;
    option.temporary = Accept("temporary");
    Expect("option");
    QualifiedName name = ObjectName();
    option.user = std::move(name.owner);
    option.name = std::move(name.name);
    Expect("=");

    option.valueIsName = Peek().IsName();
    if (option.valueIsName || Peek().kind == Token::Kind::String || AtAny({"on", "off"}))
        option.value = Take().text;
    else if (!AtEndOfStatement())
        option.value = std::to_string(IntegerLiteral());
    return option;
}

} // namespace StandIn::Sql::Ast
