{# The quantities of serial and lot numbers may have fractions. #}
ALTER TABLE ZVAdminGroup.t_sn ALTER delta_qty NUMERIC(20,5);
go
ALTER TABLE ZVAdminGroup.abmc_sn ALTER sn_qnty NUMERIC(20,5) NOT NULL DEFAULT 0.0;
go
