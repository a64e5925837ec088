-- The empty project database: one static plate load test per ID in E1, E2, A1, A2 and G0,
-- plus the header of the multiple evaluation in M1.
-- No primary keys, unique constraints or NOT NULL: the data layer's upsert may hold a
-- duplicate for a moment, and every column must be able to hold Null.
-- The record exchange copies each column into the column of the same name and refuses a project
-- whose record tables have other column names: the names are part of the format, their order is not.

CREATE TABLE E1 (
    ID      INTEGER,
    KEN     VARCHAR(8) COLLATE NOCASE,
    KOM     VARCHAR(50),
    AKT     BOOLEAN,
    D       SINGLE,
    M1      BOOLEAN,
    A1A2    SINGLE,
    UAB     SINGLE,
    QV      SINGLE,
    QEV11   SINGLE,
    QEV12   SINGLE,
    QEV21   SINGLE,
    QEV22   SINGLE,
    UF      SINGLE
);
CREATE INDEX E1_ID ON E1 (ID);

CREATE TABLE E2 (
    ID      INTEGER,
    I1      SMALLINT,
    DATUM   DATE,
    UHRZEIT TIME,
    Q       SINGLE,
    DET     SINGLE,
    S1      SINGLE,
    S2      SINGLE,
    S3      SINGLE
);
CREATE INDEX E2_ID_I1 ON E2 (ID, I1);

-- Bound by the input form but never read or written.
CREATE TABLE E3 (
    ID      INTEGER
);

CREATE TABLE A1 (
    ID      INTEGER,
    BONEU   BOOLEAN,
    EV1     SINGLE,
    KS1     SINGLE,
    EV2     SINGLE,
    KS2     SINGLE,
    EV21    SINGLE,
    KMAX    SINGLE
);
CREATE INDEX A1_ID ON A1 (ID);

CREATE TABLE A2 (
    ID      INTEGER,
    I1      SMALLINT,
    LST     SINGLE,
    NRBE    SINGLE,
    Q       SINGLE,
    S       SINGLE,
    KM      SINGLE
);
CREATE INDEX A2_ID_I1 ON A2 (ID, I1);

CREATE TABLE G0 (
    ID       INTEGER,
    IDOBJEKT SMALLINT,
    OX       SMALLINT,
    OY       SMALLINT,
    RL       SINGLE,
    RR       SINGLE,
    RO       SINGLE,
    RU       SINGLE,
    XMIN     SINGLE,
    XMAX     SINGLE,
    YMIN     SINGLE,
    YMAX     SINGLE,
    MX       SINGLE,
    MY       SINGLE,
    MYMX     SINGLE,
    MSP      SINGLE
);
CREATE INDEX G0_ID_IDOBJEKT ON G0 (ID, IDOBJEKT);

CREATE TABLE M1 (
    IDM     SMALLINT,
    KOM     VARCHAR(255),
    BESCHR  SMALLINT
);
