-- The administration database of the product family: one row per user, written by the
-- frame program; this program finds its row by BENUTZER and writes PROG.

CREATE TABLE ADMIN (
    BENUTZER     VARCHAR(255) COLLATE NOCASE,
    PROG         VARCHAR(255),
    PROJEKTSPFAD VARCHAR(255),
    PROJEKT      VARCHAR(255),
    BEARBEITER   VARCHAR(255)
);
CREATE INDEX ADMIN_BENUTZER ON ADMIN (BENUTZER);
