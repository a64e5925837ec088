-- The information system of the product family: per record a header (E0), its identity (E1)
-- and its moduli (E6), all keyed by ID. E1 takes KEN and KOM of a project record as they are,
-- so its lengths match the project's E1.

CREATE TABLE E0 (
    ID         INTEGER,
    QART       SMALLINT,
    PROJ       VARCHAR(255) COLLATE NOCASE,
    QUELLE     VARCHAR(50),
    BEARBEITER VARCHAR(255),
    DATUM      VARCHAR(8)
);
CREATE INDEX E0_ID ON E0 (ID);

CREATE TABLE E1 (
    ID      INTEGER,
    KEN     VARCHAR(8) COLLATE NOCASE,
    KOM     VARCHAR(50)
);
CREATE INDEX E1_ID ON E1 (ID);

CREATE TABLE E6 (
    ID      INTEGER,
    EV1     SINGLE,
    EV2     SINGLE
);
CREATE INDEX E6_ID ON E6 (ID);
