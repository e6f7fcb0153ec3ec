#pragma once

#include <span>

class Session;

/**
 * One kind of user action: how often it is chosen among the kinds available at that moment, and what it does.
 * `perform` picks its details, describes the action, drives the windows as a user would and tells the model what
 * the window's rules make of it.
 */
struct UserAction {
    const char* name;
    int weight;
    bool (*available)(const Session& session);
    void (*perform)(Session& session);
};

/** Every kind of action of a session. */
std::span<const UserAction> userActions();
